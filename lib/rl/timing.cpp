#include "timing.h"

#include <errno.h>
#include <time.h>

#include <algorithm>

#include "rl.h"

namespace rl {

namespace {

// The sleep wakes up this long before the deadline and spins the rest: clock_nanosleep overshoots
// by the timer slack (50 us) plus the wake-up latency, here a median of 180 us. At 60 frames per
// second the spin costs about 0.5% of one core.
constexpr int64_t kSpinNs = 200'000;

int64_t targetPeriodNs = 0;  // 0: no waiting
int64_t startNs = 0;
int64_t previousEndNs = 0;
float frameTime = 0.0f;

}  // namespace

int64_t NowNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void WaitUntil(int64_t deadlineNs) {
  const int64_t wakeNs = deadlineNs - kSpinNs;
  if (NowNs() < wakeNs) {
    const timespec wake = {static_cast<time_t>(wakeNs / 1'000'000'000),
                           static_cast<long>(wakeNs % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
  }
  while (NowNs() < deadlineNs) {
  }
}

int64_t PacedFrameEndNs(int64_t previousEndNs, int64_t periodNs, int64_t nowNs) {
  return periodNs > 0 ? std::max(nowNs, previousEndNs + periodNs) : nowNs;
}

void TimingStart() {
  startNs = previousEndNs = NowNs();
  frameTime = 0.0f;
}

void TimingEndFrame() {
  WaitUntil(PacedFrameEndNs(previousEndNs, targetPeriodNs, NowNs()));
  const int64_t now = NowNs();
  frameTime = static_cast<float>(static_cast<double>(now - previousEndNs) / 1e9);
  previousEndNs = now;
}

}  // namespace rl

void SetTargetFPS(int fps) {
  rl::targetPeriodNs = fps < 1 ? 0 : 1'000'000'000 / fps;
  if (fps < 1)
    TraceLog(LOG_INFO, "TIMER: no target frame rate");
  else
    TraceLog(LOG_INFO, "TIMER: target frame time %.3f ms", static_cast<double>(rl::targetPeriodNs) / 1e6);
}

float GetFrameTime(void) { return rl::frameTime; }

double GetTime(void) { return static_cast<double>(rl::NowNs() - rl::startNs) / 1e9; }
