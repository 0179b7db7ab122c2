// The pacing arithmetic: when a frame ends, from the previous frame's end, the period and the moment
// at which the frame is ready.
#include <gtest/gtest.h>

#include <cstdint>

#include "timing.h"

namespace {

TEST(Pacing, AFrameEndsOnePeriodAfterThePreviousFrameEnded) {
  constexpr int64_t kEnd = 5'000'000'000;  // the previous frame's end
  constexpr int64_t kPeriod = 16'666'666;  // 60 frames per second
  struct Case {
    const char *what;
    int64_t periodNs, nowNs, expectedNs;
  };
  const Case cases[] = {
      {"ready at once: a whole period", kPeriod, kEnd, kEnd + kPeriod},
      {"ready after 4 ms: the rest of the period", kPeriod, kEnd + 4'000'000, kEnd + kPeriod},
      {"ready 1 ns before the period's end", kPeriod, kEnd + kPeriod - 1, kEnd + kPeriod},
      {"ready at the period's end", kPeriod, kEnd + kPeriod, kEnd + kPeriod},
      {"ready after the period's end: no wait", kPeriod, kEnd + kPeriod + 1, kEnd + kPeriod + 1},
      {"ready three periods late: no catching up", kPeriod, kEnd + 3 * kPeriod + 7, kEnd + 3 * kPeriod + 7},
      {"no target frame rate", 0, kEnd + 4'000'000, kEnd + 4'000'000},
      {"no target frame rate, ready at once", 0, kEnd, kEnd},
  };
  for (const Case &c : cases)
    EXPECT_EQ(rl::PacedFrameEndNs(kEnd, c.periodNs, c.nowNs), c.expectedNs) << c.what;
}

}  // namespace
