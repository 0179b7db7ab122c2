#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dialog/runtime_slider.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// What the slider makes of a position in the first frame: clamped to [0, 1], and 0 for one that is
// not a number.
float AfterFirstSliderCall(float position) {
  return std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
}

enum class Where { Zero, Inside, One, Above, NotANumber };

Where WhereIs(float position) {
  if (std::isnan(position)) return Where::NotANumber;
  if (position == 0) return Where::Zero;
  if (position == 1) return Where::One;
  return position > 1 ? Where::Above : Where::Inside;
}

struct Row {
  int32_t stored;
  Where start;
  int32_t shownFirst;  // beside the slider in the first frame; 0: any number above 60
  int32_t atDone;      // beside the slider from the second frame on, and stored at "Done"
};

void ExpectRow(const Row &row) {
  SCOPED_TRACE(row.stored);
  const float position = RuntimePosition(row.stored);
  EXPECT_EQ(WhereIs(position), row.start);
  if (row.shownFirst > 0)
    EXPECT_EQ(RuntimeMinutes(position), row.shownFirst);
  else
    EXPECT_GT(RuntimeMinutes(position), 60);
  EXPECT_EQ(RuntimeMinutes(AfterFirstSliderCall(position)), row.atDone);
}

TEST(RuntimeSlider, StoredMinutesComeBackByTheTable) {
  ExpectRow({1, Where::Zero, 1, 1});
  for (int32_t r = 2; r <= 12; ++r) ExpectRow({r, Where::Inside, r, r});
  for (int32_t r = 13; r <= 60; ++r) ExpectRow({r, Where::Inside, r - 1, r - 1});
  ExpectRow({61, Where::One, 60, 60});
  ExpectRow({62, Where::Above, 60, 60});
  ExpectRow({63, Where::Above, 61, 60});
  ExpectRow({100, Where::Above, 0, 60});
  ExpectRow({kMax, Where::Above, 0, 60});
  ExpectRow({kMin, Where::Above, 0, 60});  // R - 1 wraps to the largest value
  // A power of a negative number: the first frame shows 1, as position 0 does.
  for (int32_t r : {0, -1, -5, kMin + 1}) ExpectRow({r, Where::NotANumber, 1, 1});
}

TEST(RuntimeSlider, MinutesOfAnyPositionAreDefined) {
  const std::pair<float, int32_t> cases[] = {
      {0.0f, 1},
      {0.5f, 8},  // 59 / 8 = 7.375
      {1.0f, 60},
      {std::nanf(""), 1},
      {-0.5f, -6},  // toward zero
      {1e10f, kMax},
      {-1e10f, kMin},
      {std::numeric_limits<float>::infinity(), kMax},
      {-std::numeric_limits<float>::infinity(), kMin},
  };
  for (const auto &[position, minutes] : cases) EXPECT_EQ(RuntimeMinutes(position), minutes) << position;
}

}  // namespace
