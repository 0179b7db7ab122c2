// The monotonic clock, frame timing and the pacing wait.
#pragma once

#include <cstdint>

namespace rl {

int64_t NowNs();  // CLOCK_MONOTONIC in nanoseconds
// Sleeps to just before the deadline, then spins the short rest: precise and next to free.
void WaitUntil(int64_t deadlineNs);

// When the frame that is ready at `nowNs` ends: one period after the previous frame ended, whatever
// the frame took to draw. A period of 0 (no target frame rate), or a moment that has passed already,
// gives `nowNs`: no wait, and no catching up later, since the next period counts from this end.
int64_t PacedFrameEndNs(int64_t previousEndNs, int64_t periodNs, int64_t nowNs);

void TimingStart();     // the window opened: the first frame span starts now
void TimingEndFrame();  // waits out the target frame time, then takes the frame time

}  // namespace rl
