// The rules of the slider and the text box, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui_internal.h"

namespace {

TEST(GuiSlider, ValueAtPutsTheHandleCentreUnderThePointer) {
  const Rectangle bar{60, 10, 200, 20};
  const float handle = 15;
  struct Case {
    float mouseX, expected;
  };
  const Case cases[] = {
      {67.5f, 1}, {252.5f, 60}, {160, 30.5f}, {60, 1 - 59 * 7.5f / 185}, {260, 60 + 59 * 7.5f / 185},
  };
  for (const Case &c : cases)
    EXPECT_FLOAT_EQ(GuiSliderValueAt(bar, handle, c.mouseX, 1, 60), c.expected) << c.mouseX;
  EXPECT_FLOAT_EQ(GuiSliderValueAt(bar, handle, 160, 0, 1), 0.5f);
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

TEST(GuiTextBox, AcceptsCodes32To125And128To254) {
  for (int code = -1; code < 0x200; ++code) {
    const bool expected = (code >= 32 && code <= 125) || (code >= 128 && code <= 254);
    EXPECT_EQ(GuiTextBoxAccepts(code), expected) << code;
  }
}

}  // namespace
