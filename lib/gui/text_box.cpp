// The text box: shows a zero-terminated byte buffer and, in edit mode, takes typed characters as
// single bytes and Backspace.
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "gui_internal.h"

namespace {

constexpr double kRepeatDelay = 0.5;      // seconds Backspace is held before it repeats
constexpr double kRepeatInterval = 0.05;  // seconds between repeats
constexpr float kCursorWidth = 1;

double nextBackspaceRepeat = 0;  // GetTime() at which a held Backspace removes the next byte

// The start of the longest end of `text` that fits `width`, on a character boundary.
size_t TailThatFits(std::string_view text, float width) {
  size_t start = 0;
  while (start < text.size() && GuiMeasureText(text.substr(start)) > width) GuiNextCodepoint(text, start);
  return start;
}

// Takes every character typed since the last frame and Backspace into `text`.
void Edit(char *text, int textSize, float innerWidth) {
  size_t length = std::strlen(text);
  for (int key = GetKeyPressed(); key != 0; key = GetKeyPressed()) {
    if (!GuiTextBoxAccepts(key) || length + 1 >= static_cast<size_t>(textSize)) continue;
    std::string longer(text, length);
    longer += static_cast<char>(key);
    if (GuiMeasureText(longer) + kCursorWidth > innerWidth) continue;
    text[length++] = static_cast<char>(key);
    text[length] = '\0';
  }
  const double now = GetTime();
  bool removeOne = false;
  if (IsKeyPressed(KEY_BACKSPACE)) {
    removeOne = true;
    nextBackspaceRepeat = now + kRepeatDelay;
  } else if (IsKeyDown(KEY_BACKSPACE) && now >= nextBackspaceRepeat) {
    removeOne = true;
    nextBackspaceRepeat = now + kRepeatInterval;
  }
  if (removeOne && length > 0) text[--length] = '\0';
}

}  // namespace

bool GuiTextBoxAccepts(int codepoint) {
  return (codepoint >= 32 && codepoint <= 125) || (codepoint >= 128 && codepoint <= 254);
}

bool GuiTextBox(Rectangle bounds, char *text, int textSize, bool editMode) {
  const bool over = GuiPointerIn(bounds);
  const float inset =
      static_cast<float>(GuiGetStyle(TEXTBOX, BORDER_WIDTH) + GuiGetStyle(TEXTBOX, TEXT_PADDING));
  const float innerWidth = bounds.width - 2 * inset;
  bool flip;
  if (editMode) {
    Edit(text, textSize, innerWidth);
    flip = IsKeyPressed(KEY_ENTER) || (!over && IsMouseButtonPressed(MOUSE_LEFT_BUTTON));
  } else {
    flip = over && IsMouseButtonPressed(MOUSE_LEFT_BUTTON);
  }

  const GuiState state = editMode ? GUI_STATE_PRESSED : over ? GUI_STATE_FOCUSED : GUI_STATE_NORMAL;
  // At rest the box shows the window's background; while editing it is filled.
  const Color fill = editMode ? GuiStyleColor(TEXTBOX, BASE_COLOR_PRESSED) : Color{0, 0, 0, 0};
  GuiDrawFrame(bounds, GuiGetStyle(TEXTBOX, BORDER_WIDTH), GuiStateColor(TEXTBOX, BORDER_COLOR_NORMAL, state),
               fill);

  // While editing, a text too long for the box shows its end, where the cursor is.
  std::string_view shown(text);
  if (editMode) shown.remove_prefix(TailThatFits(shown, innerWidth - kCursorWidth));
  const float top = GuiTextTop(bounds);
  const float left = bounds.x + inset;
  GuiDrawText(shown, Vector2{left, top}, GuiStateColor(TEXTBOX, TEXT_COLOR_NORMAL, state), innerWidth);
  if (editMode) {
    const float size = static_cast<float>(GuiGetStyle(DEFAULT, TEXT_SIZE));
    DrawRectangleRec({std::round(left + GuiMeasureText(shown) + 1), top - 1, kCursorWidth, size + 2},
                     GuiStyleColor(TEXTBOX, BORDER_COLOR_PRESSED));
  }
  return flip;
}
