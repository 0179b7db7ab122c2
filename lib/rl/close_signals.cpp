#include "close_signals.h"

#include <signal.h>

#include <atomic>
#include <csignal>

#include "rl_native.h"

namespace rl {

namespace {

// The system's close message: what a service manager, a logout or `timeout` sends.
constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Lock-free, so that the handler may set it.
std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free);
sigset_t blockedBefore;  // those of the three that the process had blocked

void OnCloseSignal(int) { received.store(true, std::memory_order_relaxed); }

sigset_t CloseSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : kCloseSignals) sigaddset(&signals, number);
  return signals;
}

}  // namespace

void HoldCloseSignals() {
  // Default, not ignored as a starter may have left them, so that a blocked one stays pending.
  for (const int number : kCloseSignals) std::signal(number, SIG_DFL);
  const sigset_t signals = CloseSignalSet();
  sigprocmask(SIG_BLOCK, &signals, nullptr);
}

bool CloseSignalPending() {
  sigset_t pending;
  sigpending(&pending);
  for (const int number : kCloseSignals)
    if (sigismember(&pending, number)) return true;
  return false;
}

void CloseSignalsAttach() {
  received = false;
  struct sigaction action = {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // reads and waits for children go on; the event wait is cut short
  for (const int number : kCloseSignals) sigaction(number, &action, nullptr);
  const sigset_t signals = CloseSignalSet();
  sigset_t before;
  pthread_sigmask(SIG_UNBLOCK, &signals, &before);
  sigemptyset(&blockedBefore);
  for (const int number : kCloseSignals)
    if (sigismember(&before, number)) sigaddset(&blockedBefore, number);
}

void CloseSignalsDetach() { pthread_sigmask(SIG_BLOCK, &blockedBefore, nullptr); }

bool CloseSignalReceived() { return received.load(std::memory_order_relaxed); }

}  // namespace rl
