// Starts a program with a signal already pending, as one that comes while the program's start-up has
// not yet looked:  pending_signal NUMBER PROGRAM [ARGUMENT...]
// A blocked signal stays blocked and pending across exec.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 3) return 127;
  const int number = std::atoi(argv[1]);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, number);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  raise(number);
  execv(argv[2], argv + 2);
  return 127;
}
