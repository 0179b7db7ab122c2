// The end of the process: the routines that run then, and the end itself with an exit code.
#pragma once

// `routine` runs when the process ends by EndProcess or by a return from main.
void AtExit(void (*routine)());

// Runs the at-exit routines and ends the process. An exit code of -1 shows as 255 on this platform.
[[noreturn]] void EndProcess(int exitCode);
