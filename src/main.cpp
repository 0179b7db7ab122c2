// Process start-up: the failure routes, the program folder, the working directory and the
// arguments, then Main.
#include "base/failure.h"
#include "base/process.h"
#include "show/startup.h"

int main(int argc, char **argv) {
  RouteUnhandledFailures();
  StartProcess(argc, argv);
  return Main();
}
