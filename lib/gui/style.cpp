// The process-wide style: one row of properties per control, DEFAULT's base properties copied to
// every control, then each control's own differences.
#include <array>

#include "gui_internal.h"

namespace {

// STATUSBAR is 15, so there are 16 rows, one per control.
constexpr int kControls = STATUSBAR + 1;
constexpr int kBaseProperties = RESERVED + 1;  // those that every control has
// Control-specific properties start at 16 (TEXT_SIZE, SLIDER_WIDTH), so the 8 extra columns hold
// indices 16 to 23, and one index means different things for different controls.
constexpr int kProperties = kBaseProperties + 8;

using StyleTable = std::array<std::array<int, kProperties>, kControls>;

// 0x838383 becomes 0x838383ff: the colour moves up a byte and alpha is fully opaque.
constexpr int Rgb(unsigned rgb) { return static_cast<int>(rgb << 8 | 0xffu); }

constexpr StyleTable DefaultStyle() {
  StyleTable style{};
  auto &base = style[DEFAULT];
  base[BORDER_COLOR_NORMAL] = Rgb(0x838383);
  base[BASE_COLOR_NORMAL] = Rgb(0xc9c9c9);
  base[TEXT_COLOR_NORMAL] = Rgb(0x686868);
  base[BORDER_COLOR_FOCUSED] = Rgb(0x5bb2d9);
  base[BASE_COLOR_FOCUSED] = Rgb(0xc9effe);
  base[TEXT_COLOR_FOCUSED] = Rgb(0x6c9bbc);
  base[BORDER_COLOR_PRESSED] = Rgb(0x0492c7);
  base[BASE_COLOR_PRESSED] = Rgb(0x97e8ff);
  base[TEXT_COLOR_PRESSED] = Rgb(0x368baf);
  base[BORDER_COLOR_DISABLED] = Rgb(0xb5c1c2);
  base[BASE_COLOR_DISABLED] = Rgb(0xe6e9e9);
  base[TEXT_COLOR_DISABLED] = Rgb(0xaeb7b8);
  base[BORDER_WIDTH] = 1;
  base[TEXT_PADDING] = 0;
  base[TEXT_ALIGNMENT] = GUI_TEXT_ALIGN_CENTER;
  // The copy covers only base indices and comes before the extended DEFAULT properties and the
  // per-control overrides, so TEXT_SIZE stays on DEFAULT's row and the overrides survive.
  for (auto &control : style) {
    for (int p = 0; p < kBaseProperties; ++p) control[p] = base[p];
  }
  base[TEXT_SIZE] = kGuiFontPixelHeight;
  base[TEXT_SPACING] = 1;
  base[LINE_COLOR] = Rgb(0x90abb5);
  base[BACKGROUND_COLOR] = Rgb(0xf5f5f5);

  style[LABEL][TEXT_ALIGNMENT] = GUI_TEXT_ALIGN_LEFT;
  style[BUTTON][BORDER_WIDTH] = 2;
  style[SLIDER][TEXT_PADDING] = 5;  // between the bar and its side texts
  style[SLIDER][SLIDER_WIDTH] = 15;
  style[SLIDER][SLIDER_PADDING] = 1;
  style[TEXTBOX][TEXT_PADDING] = 5;
  style[TEXTBOX][TEXT_ALIGNMENT] = GUI_TEXT_ALIGN_LEFT;
  return style;
}

// The one table read and written by GuiGetStyle and GuiSetStyle, shared by every window of the
// process.
StyleTable style = DefaultStyle();

bool InTable(int control, int property) {
  return control >= 0 && control < kControls && property >= 0 && property < kProperties;
}

}  // namespace

int GuiGetStyle(int control, int property) {
  // Out of range gives 0, which as a colour is transparent black.
  return InTable(control, property) ? style[control][property] : 0;
}

void GuiSetStyle(int control, int property, int value) {
  if (!InTable(control, property)) return;
  style[control][property] = value;
  // A base property of DEFAULT stands for every control.
  if (control == DEFAULT && property < kBaseProperties) {
    // This also replaces control-specific values: setting DEFAULT's BORDER_WIDTH to 3 overwrites
    // BUTTON's 2.
    for (auto &row : style) row[property] = value;
  }
}

Color GuiStyleColor(int control, int property) {
  // The top byte is red: 0x838383ff unpacks to {0x83, 0x83, 0x83, 0xff}.
  const auto rgba = static_cast<unsigned>(GuiGetStyle(control, property));
  return Color{static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
               static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba)};
}

Color GuiStateColor(int control, int normalProperty, GuiState state) {
  // Relies on the property layout of border, base, text per state: TEXT_COLOR_NORMAL (2) with the
  // pressed state (2) gives 8, TEXT_COLOR_PRESSED.
  return GuiStyleColor(control, normalProperty + 3 * state);
}
