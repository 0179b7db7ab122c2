// The slider: a bordered bar whose handle follows the pointer while the left button is held over
// it, with a text on either side.
#include <limits>

#include "gui_internal.h"

float GuiSliderValueAt(Rectangle bounds, float handleWidth, float mouseX, float minValue, float maxValue) {
  return minValue +
         (maxValue - minValue) * (mouseX - (bounds.x + handleWidth / 2)) / (bounds.width - handleWidth);
}

float GuiClampSliderValue(float value, float minValue, float maxValue) {
  if (!(value >= minValue)) return minValue;
  return value > maxValue ? maxValue : value;
}

float GuiSlider(Rectangle bounds, const char *textLeft, const char *textRight, float value, float minValue,
                float maxValue) {
  const auto handleWidth = static_cast<float>(GuiGetStyle(SLIDER, SLIDER_WIDTH));
  const GuiState state = GuiPointerState(bounds);
  if (state == GUI_STATE_PRESSED)
    value = GuiSliderValueAt(bounds, handleWidth, GetMousePosition().x, minValue, maxValue);
  value = GuiClampSliderValue(value, minValue, maxValue);

  const int border = GuiGetStyle(SLIDER, BORDER_WIDTH);
  const auto inset = static_cast<float>(border + GuiGetStyle(SLIDER, SLIDER_PADDING));
  const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  const Rectangle handle{bounds.x + share * (bounds.width - handleWidth), bounds.y + inset, handleWidth,
                         bounds.height - 2 * inset};
  DrawRectangleRec(bounds, GuiStyleColor(SLIDER, BASE_COLOR_NORMAL));
  DrawRectangleRec(handle, GuiStateColor(SLIDER, TEXT_COLOR_NORMAL, state));
  DrawRectangleLinesEx(bounds, border, GuiStateColor(SLIDER, BORDER_COLOR_NORMAL, state));

  const Color textColor = GuiStateColor(SLIDER, TEXT_COLOR_NORMAL, state);
  const auto padding = static_cast<float>(GuiGetStyle(SLIDER, TEXT_PADDING));
  const float top = GuiTextTop(bounds);
  constexpr float kUnbounded = std::numeric_limits<float>::infinity();
  if (textLeft) {
    GuiDrawText(textLeft, Vector2{bounds.x - padding - GuiMeasureText(textLeft), top}, textColor, kUnbounded);
  }
  if (textRight)
    GuiDrawText(textRight, Vector2{bounds.x + bounds.width + padding, top}, textColor, kUnbounded);
  return value;
}
