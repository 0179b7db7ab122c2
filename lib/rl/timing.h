// The monotonic clock, frame timing and the pacing wait.
#pragma once

#include <cstdint>

namespace rl {

int64_t NowNs();  // CLOCK_MONOTONIC in nanoseconds
// Sleeps to just before the deadline, then spins the short rest: precise and next to free.
void WaitUntil(int64_t deadlineNs);

void TimingStart();     // the window opened: the first frame span starts now
void TimingEndFrame();  // waits out the target frame time, then takes the frame time

}  // namespace rl
