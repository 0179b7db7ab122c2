#include "close_signals.h"

#include <signal.h>

#include <atomic>

namespace rl {

namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Lock-free, so that the handler may set it.
std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free);
sigset_t blockedBefore;  // those of the three that the process had blocked

void OnCloseSignal(int) { received.store(true, std::memory_order_relaxed); }

}  // namespace

void CloseSignalsAttach() {
  received = false;
  struct sigaction action = {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // reads and waits for children go on; the event wait is cut short
  sigset_t signals, before;
  sigemptyset(&signals);
  for (const int number : kCloseSignals) {
    sigaction(number, &action, nullptr);
    sigaddset(&signals, number);
  }
  pthread_sigmask(SIG_UNBLOCK, &signals, &before);
  sigemptyset(&blockedBefore);
  for (const int number : kCloseSignals)
    if (sigismember(&before, number)) sigaddset(&blockedBefore, number);
}

void CloseSignalsDetach() { pthread_sigmask(SIG_BLOCK, &blockedBefore, nullptr); }

bool CloseSignalReceived() { return received.load(std::memory_order_relaxed); }

}  // namespace rl
