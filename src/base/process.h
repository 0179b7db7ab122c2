// The process: what its start-up fixes before Main runs (the program folder, the working directory,
// the argument list), the routines that run at its end, and its end with an exit code.
#pragma once

#include <string>
#include <vector>

// Fixes the program folder from the program file's own path and makes it the working directory,
// keeps the arguments, and lets a write to a closed pipe fail as a write instead of killing us.
// SIGTERM, SIGINT and SIGHUP, the system's close request, are held back from here on while no window
// is open.
void StartProcess(int argc, char **argv);

// The system has asked the process to close (SIGTERM, SIGINT or SIGHUP) while no window was open.
bool CloseRequestPending();

// The folder of the program file: "/" separators, no trailing "/" except for the root itself.
const std::u16string &ProgramFolder();
void SetProgramFolder(std::u16string folder);

// Element 0 stands for the program as it was invoked; the arguments follow in their order.
const std::vector<std::u16string> &Arguments();

// `routine` runs when the process ends by EndProcess or by a return from main.
void AtExit(void (*routine)());

// Runs the at-exit routines and ends the process. An exit code of -1 shows as 255 on this platform.
[[noreturn]] void EndProcess(int exitCode);
