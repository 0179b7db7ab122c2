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
// Calls in edit mode since editing began, modulo one blink: frames, not time, pace the cursor, so a
// picture of any frame is known in advance.
int editFrame = 0;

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

bool GuiTextBoxCursorShown(int frame) { return frame / kGuiCursorBlinkFrames % 2 == 0; }

bool GuiTextBox(Rectangle bounds, char *text, int textSize, bool editMode) {
  const bool over = GuiPointerIn(bounds);
  const int border = GuiGetStyle(TEXTBOX, BORDER_WIDTH);
  const auto inset = static_cast<float>(border + GuiGetStyle(TEXTBOX, TEXT_PADDING));
  const float innerWidth = bounds.width - 2 * inset;
  bool flip;
  bool cursorShown = false;
  if (editMode) {
    Edit(text, textSize, innerWidth);
    flip = IsKeyPressed(KEY_ENTER) || (!over && IsMouseButtonPressed(MOUSE_LEFT_BUTTON));
    cursorShown = GuiTextBoxCursorShown(editFrame);
    editFrame = (editFrame + 1) % (2 * kGuiCursorBlinkFrames);
  } else {
    flip = over && IsMouseButtonPressed(MOUSE_LEFT_BUTTON);
    editFrame = 0;
  }

  const GuiState state = editMode ? GUI_STATE_PRESSED : over ? GUI_STATE_FOCUSED : GUI_STATE_NORMAL;
  // At rest the box shows the window's background; while editing it is filled.
  const Color fill = editMode ? GuiStyleColor(TEXTBOX, BASE_COLOR_PRESSED) : Color{0, 0, 0, 0};
  GuiDrawFrame(bounds, border, GuiStateColor(TEXTBOX, BORDER_COLOR_NORMAL, state), fill);

  // While editing, a text too long for the box shows its end, where the cursor is.
  std::string_view shown(text);
  if (editMode) shown.remove_prefix(TailThatFits(shown, innerWidth - kCursorWidth));
  const int top = GuiTextTop(bounds, border);
  const float left = bounds.x + inset;
  GuiDrawText(shown, Vector2{left, static_cast<float>(top)}, GuiStateColor(TEXTBOX, TEXT_COLOR_NORMAL, state),
              innerWidth);
  if (cursorShown) {
    // Twice the text's height, centred on it.
    const int size = GuiGetStyle(DEFAULT, TEXT_SIZE);
    DrawRectangleRec({std::round(left + GuiMeasureText(shown) + 1), static_cast<float>(top - size / 2),
                      kCursorWidth, static_cast<float>(2 * size)},
                     GuiStyleColor(TEXTBOX, BORDER_COLOR_PRESSED));
  }
  return flip;
}
