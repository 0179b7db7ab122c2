// Immediate-mode controls drawn through the window-and-drawing layer: label, button, slider and
// text box, with one process-wide style and a TrueType font compiled into the program. It offers
// the names, types and values of the raygui 2.x interface that this program uses.
// Texts are UTF-8.
#pragma once

#include "rl.h"

enum GuiControl {
  DEFAULT = 0,
  LABEL,
  BUTTON,
  TOGGLE,
  SLIDER,
  PROGRESSBAR,
  CHECKBOX,
  COMBOBOX,
  DROPDOWNBOX,
  TEXTBOX,
  VALUEBOX,
  SPINNER,
  LISTVIEW,
  COLORPICKER,
  SCROLLBAR,
  STATUSBAR,
};

// Properties that every control has.
enum GuiControlProperty {
  BORDER_COLOR_NORMAL = 0,
  BASE_COLOR_NORMAL,
  TEXT_COLOR_NORMAL,
  BORDER_COLOR_FOCUSED,
  BASE_COLOR_FOCUSED,
  TEXT_COLOR_FOCUSED,
  BORDER_COLOR_PRESSED,
  BASE_COLOR_PRESSED,
  TEXT_COLOR_PRESSED,
  BORDER_COLOR_DISABLED,
  BASE_COLOR_DISABLED,
  TEXT_COLOR_DISABLED,
  BORDER_WIDTH,
  TEXT_PADDING,
  TEXT_ALIGNMENT,
  RESERVED,
};

// Properties of DEFAULT that apply to all controls.
enum GuiDefaultProperty {
  TEXT_SIZE = 16,
  TEXT_SPACING,
  LINE_COLOR,
  BACKGROUND_COLOR,
};

enum GuiSliderProperty {
  SLIDER_WIDTH = 16,
  SLIDER_PADDING,
};

enum GuiTextAlignment {
  GUI_TEXT_ALIGN_LEFT = 0,
  GUI_TEXT_ALIGN_CENTER,
  GUI_TEXT_ALIGN_RIGHT,
};

// Colours are 0xRRGGBBAA, sizes pixels.
int GuiGetStyle(int control, int property);
void GuiSetStyle(int control, int property, int value);

void GuiLabel(Rectangle bounds, const char *text);
bool GuiButton(Rectangle bounds, const char *text);  // true when the left button is released over it
// The value follows the pointer while the left button is held over the bar; the result is clamped
// to [minValue, maxValue], and a value that is not a number comes back as minValue.
float GuiSlider(Rectangle bounds, const char *textLeft, const char *textRight, float value,
                float minValue, float maxValue);
// Edits the zero-terminated `text` of `textSize` bytes while editMode; true when editing is to flip.
bool GuiTextBox(Rectangle bounds, char *text, int textSize, bool editMode);
// The text with the prefix that makes a control draw icon `iconId` before it; valid until the next call.
const char *GuiIconText(int iconId, const char *text);
