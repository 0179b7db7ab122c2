/*
 * Tests InRect, the point-in-rectangle check behind the settings window's sliders: it counts all
 * four edges as inside, leaves a gap between neighbouring sliders, and does not overflow at the
 * ends of the int32_t range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "dialog/in_rect.h"

namespace {

struct Rect {
  int32_t x, y, w, h;
};
// Each rectangle holds x to x + w and y to y + h, both ends included, so kFps covers x 60–260 and
// y 10–30, and rows 31–44 belong to no slider.
constexpr Rect kFps{60, 10, 200, 20};
constexpr Rect kRuntime{60, 45, 200, 20};
constexpr Rect kDownScale{60, 80, 200, 20};

bool In(int32_t px, int32_t py, Rect r) { return InRect(px, py, r.x, r.y, r.w, r.h); }

TEST(InRect, AllFourEdgesAreInside) {
  struct Case {
    int32_t px, py;
    bool inside;
  };
  const Case cases[] = {
      {60, 10, true},  {260, 30, true},  {60, 30, true},   {260, 10, true}, {160, 20, true},
      {59, 20, false}, {261, 20, false}, {100, 31, false}, {100, 9, false}, {59, 9, false},
  };
  for (const Case &c : cases) EXPECT_EQ(In(c.px, c.py, kFps), c.inside) << c.px << ", " << c.py;
}

TEST(InRect, NoSliderAreaBetweenTheSliders) {
  for (int32_t y = 31; y <= 44; ++y)
    for (int32_t x : {60, 160, 260}) {
      EXPECT_FALSE(In(x, y, kFps) || In(x, y, kRuntime) || In(x, y, kDownScale)) << x << ", " << y;
    }
  EXPECT_TRUE(In(160, 65, kRuntime));
  EXPECT_FALSE(In(160, 66, kRuntime));
  EXPECT_TRUE(In(160, 80, kDownScale));
}

TEST(InRect, EdgesAtTheEndOfTheRangeDoNotWrap) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Here x + w would pass the int32_t maximum, and the point still counts as inside.
  EXPECT_TRUE(InRect(kMax, kMax, kMax - 1, kMax - 1, 10, 10));
  // A zero height still holds its own row, because the edges are inclusive.
  EXPECT_TRUE(InRect(kMin, 0, kMin, 0, kMax, 0));
  EXPECT_FALSE(InRect(5, 5, 10, 0, -20, 10));  // a negative width holds nothing
}

}  // namespace
