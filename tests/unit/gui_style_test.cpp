/*
 * Checks the style table that GuiGetStyle reads and GuiSetStyle writes. It covers the stored
 * values for DEFAULT and several controls, a zero for any control or property outside the table,
 * and the rule that setting one of DEFAULT's base properties copies it to every control. All tests
 * share the one table, so the second test puts back each value it changed.
 */
#include <gtest/gtest.h>

#include "gui.h"

namespace {

TEST(GuiStyle, DefaultValues) {
  struct Case {
    int control, property, value;
  };
  const Case cases[] = {
      {DEFAULT, BACKGROUND_COLOR, static_cast<int>(0xf5f5f5ffu)},
      {DEFAULT, 19, static_cast<int>(0xf5f5f5ffu)},
      {DEFAULT, LINE_COLOR, static_cast<int>(0x90abb5ffu)},
      {DEFAULT, TEXT_SIZE, 10},
      {DEFAULT, TEXT_SPACING, 1},
      {DEFAULT, BORDER_WIDTH, 1},
      {DEFAULT, TEXT_ALIGNMENT, GUI_TEXT_ALIGN_CENTER},
      // DEFAULT's colours hold for every control.
      {BUTTON, BORDER_COLOR_NORMAL, static_cast<int>(0x838383ffu)},
      {BUTTON, BASE_COLOR_NORMAL, static_cast<int>(0xc9c9c9ffu)},
      {BUTTON, TEXT_COLOR_NORMAL, static_cast<int>(0x686868ffu)},
      {SLIDER, BORDER_COLOR_FOCUSED, static_cast<int>(0x5bb2d9ffu)},
      {SLIDER, BASE_COLOR_FOCUSED, static_cast<int>(0xc9effeffu)},
      {SLIDER, TEXT_COLOR_FOCUSED, static_cast<int>(0x6c9bbcffu)},
      {TEXTBOX, BORDER_COLOR_PRESSED, static_cast<int>(0x0492c7ffu)},
      {TEXTBOX, BASE_COLOR_PRESSED, static_cast<int>(0x97e8ffffu)},
      {TEXTBOX, TEXT_COLOR_PRESSED, static_cast<int>(0x368bafffu)},
      // Each control's own differences.
      {BUTTON, BORDER_WIDTH, 2},
      {BUTTON, TEXT_ALIGNMENT, GUI_TEXT_ALIGN_CENTER},
      {LABEL, BORDER_WIDTH, 1},
      {LABEL, TEXT_ALIGNMENT, GUI_TEXT_ALIGN_LEFT},
      {TEXTBOX, TEXT_ALIGNMENT, GUI_TEXT_ALIGN_LEFT},
      {SLIDER, SLIDER_WIDTH, 15},
      // Outside the table.
      {-1, 0, 0},
      {STATUSBAR + 1, 0, 0},
      {DEFAULT, -1, 0},
      {DEFAULT, 24, 0},
  };
  // The cases have no names, so each failure prints the control and property numbers.
  for (const Case &c : cases) {
    EXPECT_EQ(GuiGetStyle(c.control, c.property), c.value)
        << "control " << c.control << " property " << c.property;
  }
}

TEST(GuiStyle, SettingADefaultBasePropertySetsItForEveryControl) {
  const int width = GuiGetStyle(DEFAULT, BORDER_WIDTH);
  const int size = GuiGetStyle(DEFAULT, TEXT_SIZE);
  GuiSetStyle(DEFAULT, BORDER_WIDTH, 3);
  GuiSetStyle(DEFAULT, TEXT_SIZE, 20);
  GuiSetStyle(SLIDER, SLIDER_WIDTH + 100, 7);  // outside the table: ignored
  EXPECT_EQ(GuiGetStyle(BUTTON, BORDER_WIDTH), 3);
  EXPECT_EQ(GuiGetStyle(TEXTBOX, BORDER_WIDTH), 3);
  EXPECT_EQ(GuiGetStyle(DEFAULT, TEXT_SIZE), 20);
  // TEXT_SIZE is not a base property, so setting it on DEFAULT leaves BUTTON's own entry at 0.
  EXPECT_EQ(GuiGetStyle(BUTTON, TEXT_SIZE), 0);  // an extended property stays with its control
  GuiSetStyle(DEFAULT, BORDER_WIDTH, width);
  // The copy from DEFAULT overwrote BUTTON's own border width of 2. Putting back only DEFAULT's
  // value would leave BUTTON at DEFAULT's width, so BUTTON is restored on its own.
  GuiSetStyle(BUTTON, BORDER_WIDTH, 2);
  GuiSetStyle(DEFAULT, TEXT_SIZE, size);
}

}  // namespace
