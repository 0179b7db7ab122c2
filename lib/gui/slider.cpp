// The slider: a bordered bar whose handle follows the pointer while the left button is held over
// it, with a text on either side.
#include <algorithm>
#include <limits>

#include "gui_internal.h"

// Integer division halves the handle width, so a handle of 15 counts as 7. With x = 100, width =
// 215, handle 15 and the range 0 to 1, mouseX = 207 gives 1 x (207 - 107) / 200 + 0 = 0.5.
float GuiSliderValueAt(Rectangle bounds, int handleWidth, float mouseX, float minValue, float maxValue) {
  const float handleCentre = bounds.x + static_cast<float>(handleWidth / 2);
  return (maxValue - minValue) * (mouseX - handleCentre) / (bounds.width - static_cast<float>(handleWidth)) +
         minValue;
}

// With x = 100, width = 215, border 1 and handle 15, share 0.5 gives 100 + int(106.5) - 7 = 199;
// share 1 gives 306, clamped to 100 + 215 - 1 - 15 = 299.
int GuiSliderHandleLeft(Rectangle bounds, int borderWidth, int handleWidth, float share) {
  const auto x = static_cast<int>(bounds.x);
  const auto width = static_cast<int>(bounds.width);
  const int left =
      x + static_cast<int>(share * static_cast<float>(width - 2 * borderWidth)) - handleWidth / 2;
  // A bar too narrow for the handle keeps it at its left border.
  return std::max(x + borderWidth, std::min(left, x + width - borderWidth - handleWidth));
}

Color GuiSliderHandleColor(GuiState state) {
  return GuiStyleColor(SLIDER, state == GUI_STATE_FOCUSED ? TEXT_COLOR_FOCUSED : BASE_COLOR_PRESSED);
}

float GuiClampSliderValue(float value, float minValue, float maxValue) {
  // The negated test also catches NaN, since every comparison with NaN is false.
  if (!(value >= minValue)) return minValue;
  return value > maxValue ? maxValue : value;
}

float GuiSlider(Rectangle bounds, const char *textLeft, const char *textRight, float value, float minValue,
                float maxValue) {
  const int handleWidth = GuiGetStyle(SLIDER, SLIDER_WIDTH);
  const GuiState state = GuiPointerState(bounds);
  // Only a press lets the pointer set the value; otherwise the caller's value is just clamped.
  if (state == GUI_STATE_PRESSED)
    value = GuiSliderValueAt(bounds, handleWidth, GetMousePosition().x, minValue, maxValue);
  value = GuiClampSliderValue(value, minValue, maxValue);

  const int border = GuiGetStyle(SLIDER, BORDER_WIDTH);
  const auto inset = static_cast<float>(border + GuiGetStyle(SLIDER, SLIDER_PADDING));
  // A range whose maxValue is not above minValue puts the handle at share 0 rather than dividing
  // by a zero or negative span.
  const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  // Vertically the handle sits inside border plus padding: with the default 1 and 1, a bar 20 high
  // gets a handle 16 high.
  const Rectangle handle{static_cast<float>(GuiSliderHandleLeft(bounds, border, handleWidth, share)),
                         bounds.y + inset, static_cast<float>(handleWidth), bounds.height - 2 * inset};
  // Base first, then the handle, then the border over both, so the border stays whole.
  DrawRectangleRec(bounds, GuiStyleColor(SLIDER, BASE_COLOR_NORMAL));
  DrawRectangleRec(handle, GuiSliderHandleColor(state));
  DrawRectangleLinesEx(bounds, border, GuiStateColor(SLIDER, BORDER_COLOR_NORMAL, state));

  const Color textColor = GuiStateColor(SLIDER, TEXT_COLOR_NORMAL, state);
  const auto padding = static_cast<float>(GuiGetStyle(SLIDER, TEXT_PADDING));
  const auto top = static_cast<float>(GuiTextTop(bounds, border));
  constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  if (textLeft) {
    // The left text ends `padding` pixels before the bar; an infinite width means side texts are
    // never cut.
    GuiDrawText(textLeft, Vector2{bounds.x - padding - GuiMeasureText(textLeft), top}, textColor, kUnbounded);
  }
  if (textRight)
    GuiDrawText(textRight, Vector2{bounds.x + bounds.width + padding, top}, textColor, kUnbounded);
  return value;
}
