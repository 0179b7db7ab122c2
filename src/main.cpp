// Process start-up: the program folder, the working directory and the arguments, then Main.
#include "base/process.h"
#include "show/startup.h"

int main(int argc, char **argv) {
  StartProcess(argc, argv);
  return Main();
}
