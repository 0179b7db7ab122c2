// Process start-up: the failure routes, writes to closed pipes as failures, the close signals held
// back, the program folder as the working directory and the arguments; then Main.
#include "base/arguments.h"
#include "base/broken_pipe.h"
#include "base/failure.h"
#include "base/program_folder.h"
#include "rl_native.h"
#include "startup/startup.h"

int main(int argc, char **argv) {
  RouteUnhandledFailures();
  CatchBrokenPipes();
  rl::HoldCloseSignals();
  if (const auto failure = EnterProgramFolder()) Fail(*failure);
  KeepArguments(argc, argv);
  return Main();
}
