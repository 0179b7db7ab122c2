/*
 * Registers at-exit routines and ends the process through the C library's exit.
 */
#include "base/process_end.h"

#include <cstdlib>

void AtExit(void (*routine)()) { std::atexit(routine); }

void EndProcess(int exitCode) { std::exit(exitCode); }
