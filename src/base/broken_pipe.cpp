#include "base/broken_pipe.h"

#include <signal.h>

namespace {

// A handler rather than SIG_IGN: the write that hits a closed pipe then fails with EPIPE just the
// same, and programs that we start do not inherit an ignored SIGPIPE.
void OnBrokenPipe(int) {}

}  // namespace

void CatchBrokenPipes() {
  struct sigaction action = {};
  action.sa_handler = OnBrokenPipe;
  sigaction(SIGPIPE, &action, nullptr);
}
