// The rules of the slider and the text box, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui_internal.h"

namespace {

constexpr Rectangle kBar{60, 10, 200, 20};  // the settings window's bars: border 1, handle 15

// The handle's half width counts as 7, so the pointer at x + 7 gives the minimum and at x + 192 the
// maximum; the range is multiplied before the division.
TEST(GuiSlider, ValueAtTakesTheHandlesHalfWidthInWholePixels) {
  struct Case {
    float minValue, maxValue, mouseX, expected;
    int truncated;
  };
  const Case cases[] = {
      {1, 60, 89, 1 + 59 * 22 / 185.0f, 8},  // a held press at x 89 on the FPS bar
      {2, 8, 129, 2 + 6 * 62 / 185.0f, 4},   // at x 129 on the DownScale bar
      {1, 60, 67, 1, 1},
      {1, 60, 252, 60, 60},
      {1, 60, 160, 1 + 59 * 93 / 185.0f, 30},
      {0, 1, 160, 93 / 185.0f, 0},
      {1, 60, 60, 1 - 59 * 7 / 185.0f, -1},  // unclamped beyond the handle's last centres
      {1, 60, 260, 1 + 59 * 193 / 185.0f, 62},
  };
  for (const Case &c : cases) {
    const float value = GuiSliderValueAt(kBar, 15, c.mouseX, c.minValue, c.maxValue);
    EXPECT_FLOAT_EQ(value, c.expected) << c.mouseX;
    EXPECT_EQ(static_cast<int>(value), c.truncated) << c.mouseX;
  }
  // A range as wide as the handle's travel gives whole numbers exactly, as only a product taken
  // before the division does.
  for (int x = 67; x <= 252; ++x)
    EXPECT_EQ(GuiSliderValueAt(kBar, 15, static_cast<float>(x), 0, 185), static_cast<float>(x - 67)) << x;
}

TEST(GuiSlider, HandleLeftColumnIsTheShareOfTheInnerBarLessHalfTheHandleKeptInside) {
  const float fiveMinutes = static_cast<float>(std::pow(static_cast<double>(4 * 0.016666668f), 0.33));
  struct Case {
    const char *name;
    float share;
    int left;
  };
  const Case cases[] = {
      {"FPS 30", 29 / 59.0f, 150},
      {"Runtime 5", fiveMinutes, 134},
      {"DownScale 4", 2 / 6.0f, 119},
      {"FPS 15", 14 / 59.0f, 99},
      {"maximum", 1, 244},  // 251 would reach past the border
      {"minimum", 0, 61},   // 53 would cover the border
      {"just inside", 8 / 198.0f, 61},
      {"just outside", 9 / 198.0f, 62},
  };
  for (const Case &c : cases) EXPECT_EQ(GuiSliderHandleLeft(kBar, 1, 15, c.share), c.left) << c.name;
  EXPECT_EQ(GuiSliderHandleLeft({10, 0, 100, 20}, 2, 16, 0.5f), 10 + 48 - 8);
  EXPECT_EQ(GuiSliderHandleLeft({10, 0, 100, 20}, 2, 16, 1), 10 + 100 - 2 - 16);
  EXPECT_EQ(GuiSliderHandleLeft({10, 0, 12, 20}, 1, 15, 1), 11);  // narrower than the handle
}

TEST(GuiSlider, HandleColourByState) {
  struct Case {
    GuiState state;
    unsigned rgb;
  };
  const Case cases[] = {
      {GUI_STATE_NORMAL, 0x97e8ff}, {GUI_STATE_FOCUSED, 0x6c9bbc}, {GUI_STATE_PRESSED, 0x97e8ff}};
  for (const Case &c : cases) {
    const Color color = GuiSliderHandleColor(c.state);
    EXPECT_EQ((color.r << 16 | color.g << 8 | color.b), static_cast<int>(c.rgb)) << c.state;
    EXPECT_EQ(color.a, 255);
  }
}

TEST(GuiSlider, ClampKeepsTheRangeAndTurnsNotANumberIntoTheMinimum) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value, expected;
  };
  const Case cases[] = {
      {std::nanf(""), 2}, {-std::nanf(""), 2}, {-inf, 2}, {inf, 8}, {1.99f, 2}, {8.01f, 8}, {2, 2}, {8, 8},
      {4.5f, 4.5f},
  };
  for (const Case &c : cases) EXPECT_EQ(GuiClampSliderValue(c.value, 2, 8), c.expected) << c.value;
}

// The top row of 10 px text in the inner box (inside the border), a spare row going above.
TEST(GuiText, TopRowCentresTheTextInTheBoxInsideTheBorder) {
  struct Case {
    const char *name;
    Rectangle bounds;
    int border, top;
  };
  const Case cases[] = {
      {"Done", {250, 270, 40, 25}, 2, 278},
      {"text box", {5, 135, 280, 25}, 1, 143},
      {"chooser", {5, 167, 125, 30}, 2, 177},
      {"label", {1, 280, 300, 30}, 1, 290},
      {"slider", {60, 10, 200, 20}, 1, 15},
      {"odd, no border", {0, 0, 10, 11}, 0, 1},
      {"even inner box", {0, 100, 10, 24}, 2, 107},
      {"taller than the inner box: it overhangs both ends", {0, 0, 10, 6}, 1, -2},
  };
  for (const Case &c : cases) EXPECT_EQ(GuiTextTop(c.bounds, c.border), c.top) << c.name;
}

TEST(GuiTextBox, CursorShowsForTwentyFramesAndHidesForTwenty) {
  for (int frame = 0; frame < 120; ++frame) EXPECT_EQ(GuiTextBoxCursorShown(frame), frame % 40 < 20) << frame;
}

TEST(GuiTextBox, AcceptsCodes32To125And128To254) {
  for (int code = -1; code < 0x200; ++code) {
    const bool expected = (code >= 32 && code <= 125) || (code >= 128 && code <= 254);
    EXPECT_EQ(GuiTextBoxAccepts(code), expected) << code;
  }
}

}  // namespace
