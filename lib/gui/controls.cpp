// What every control does with the pointer and its frame, and the two simplest controls.
#include "gui_internal.h"

// Inclusive on all four edges, so a pointer exactly on the right or bottom edge still counts as
// inside, and a rectangle of zero size still holds its own corner.
bool GuiPointerIn(Rectangle bounds) {
  const Vector2 p = GetMousePosition();
  return p.x >= bounds.x && p.x <= bounds.x + bounds.width && p.y >= bounds.y &&
         p.y <= bounds.y + bounds.height;
}

// Pressed only while the pointer is inside with the left button held; dragging out with the button
// down gives normal, not pressed.
GuiState GuiPointerState(Rectangle bounds) {
  if (!GuiPointerIn(bounds)) return GUI_STATE_NORMAL;
  return IsMouseButtonDown(MOUSE_LEFT_BUTTON) ? GUI_STATE_PRESSED : GUI_STATE_FOCUSED;
}

// The fill is inset by the border width on every side so the two never overlap: bounds 100 x 30
// with border 2 fill 96 x 26. A fully transparent fill or a zero border skips that part.
void GuiDrawFrame(Rectangle bounds, int borderWidth, Color border, Color fill) {
  const auto b = static_cast<float>(borderWidth);
  if (fill.a > 0)
    DrawRectangleRec({bounds.x + b, bounds.y + b, bounds.width - 2 * b, bounds.height - 2 * b}, fill);
  if (borderWidth > 0) DrawRectangleLinesEx(bounds, borderWidth, border);
}

void GuiLabel(Rectangle bounds, const char *text) {
  GuiDrawControlText(LABEL, bounds, text, GuiGetStyle(LABEL, TEXT_ALIGNMENT),
                     GuiStyleColor(LABEL, TEXT_COLOR_NORMAL));
}

// True on the frame of the release when the pointer is inside then, wherever the press began.
bool GuiButton(Rectangle bounds, const char *text) {
  const GuiState state = GuiPointerState(bounds);
  GuiDrawFrame(bounds, GuiGetStyle(BUTTON, BORDER_WIDTH), GuiStateColor(BUTTON, BORDER_COLOR_NORMAL, state),
               GuiStateColor(BUTTON, BASE_COLOR_NORMAL, state));
  GuiDrawControlText(BUTTON, bounds, text, GuiGetStyle(BUTTON, TEXT_ALIGNMENT),
                     GuiStateColor(BUTTON, TEXT_COLOR_NORMAL, state));
  return GuiPointerIn(bounds) && IsMouseButtonReleased(MOUSE_LEFT_BUTTON);
}
