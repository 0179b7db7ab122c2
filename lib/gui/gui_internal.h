// What the controls share inside this layer: control states, the font atlas, the icon prefix,
// text drawing and the rules of the slider and the text box. Not part of the layer's interface;
// its tests include it for the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gui.h"

// Control states; each picks its own border, base and text colours (property + 3 x state).
enum GuiState {
  GUI_STATE_NORMAL = 0,
  GUI_STATE_FOCUSED,
  GUI_STATE_PRESSED,
};

Color GuiStyleColor(int control, int property);
Color GuiStateColor(int control, int normalProperty, GuiState state);

// Font -------------------------------------------------------------------------------------------

inline constexpr int kGuiFontPixelHeight = 10;  // the size the atlas is rasterised at
inline constexpr int kGuiIconSize = 16;
inline constexpr int kGuiIconTextPadding = 4;  // between an icon and its text

// A picture in the atlas, placed relative to the pen on the top of the text line.
struct GuiGlyph {
  int16_t x, y, width, height;  // in the atlas
  int16_t offsetX, offsetY;     // of the picture's top left from the pen
  int16_t advance;              // to the next pen position, before the text spacing
};

// DejaVu Sans rasterised into one grayscale picture: printable ASCII and U+00A0..U+00FF, and the
// pictures of the icons.
struct GuiFontAtlas {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // coverage 0..255, rows from the top
  std::array<GuiGlyph, 95 + 96> glyphs{};
  GuiGlyph folderOpenIcon{};
};

const GuiFontAtlas &GuiFont();  // rasterised on first use
// The glyph of a code point; '?' stands for those that the atlas lacks.
const GuiGlyph &GuiGlyphOf(char32_t codepoint);
// The code point at `pos` in UTF-8 text, advancing `pos` past it. A byte that does not start a
// well-formed sequence (overlong, surrogate, above U+10FFFF or cut short) stands for itself, as
// Latin-1.
char32_t GuiNextCodepoint(std::string_view text, size_t &pos);

// Icons ------------------------------------------------------------------------------------------

inline constexpr int kGuiIconFolderOpen = 3;

// The 16 x 16 picture of the folder with an upward arrow, row after row, '#' for a set pixel.
extern const std::string_view kGuiFolderOpenPattern;

struct GuiIconSplit {
  int iconId;  // -1 without the "#NNN#" prefix
  std::string_view text;
};
GuiIconSplit GuiSplitIcon(std::string_view text);

// Text -------------------------------------------------------------------------------------------

// Width in pixels at the style's text size and spacing, icon prefix not included.
float GuiMeasureText(std::string_view text);
// Draws the text with the top of its line at `position`, stopping before the first glyph that
// would reach past `maxWidth`.
void GuiDrawText(std::string_view text, Vector2 position, Color color, float maxWidth);
// Draws a control's text, with its icon when it has the prefix, inside `bounds` less the
// control's border and padding, aligned as `alignment` says and centred vertically.
void GuiDrawControlText(int control, Rectangle bounds, const char *text, int alignment, Color color);
// The top row of a text line centred in `bounds` less a border of `borderWidth`, in whole pixels:
// y + h / 2 - size / 2 + h % 2 of that inner box, so an odd height puts the spare row above.
int GuiTextTop(Rectangle bounds, int borderWidth);

// Controls ---------------------------------------------------------------------------------------

bool GuiPointerIn(Rectangle bounds);  // all four edges count as inside
// The state of a control under the pointer: pressed while the left button is held over it.
GuiState GuiPointerState(Rectangle bounds);
// Fills `bounds` inside a border of `borderWidth`; a fill of alpha 0 is left out.
void GuiDrawFrame(Rectangle bounds, int borderWidth, Color border, Color fill);

// The slider's value for the pointer at `mouseX`, with the handle's half width taken in whole pixels:
// (max - min) x (mouseX - (x + handleWidth / 2)) / (width - handleWidth) + min, unclamped.
float GuiSliderValueAt(Rectangle bounds, int handleWidth, float mouseX, float minValue, float maxValue);
// The handle's left column for a value at `share` (0 to 1) of the range: the share of the bar inside
// its border, less half the handle, kept inside the border.
int GuiSliderHandleLeft(Rectangle bounds, int borderWidth, int handleWidth, float share);
// The handle shows the pressed base colour at rest and while held, the focused text colour under
// the pointer.
Color GuiSliderHandleColor(GuiState state);
// Clamps to [minValue, maxValue]; a value that is not a number gives minValue.
float GuiClampSliderValue(float value, float minValue, float maxValue);

// Whether the text box takes a typed code point, as one byte.
bool GuiTextBoxAccepts(int codepoint);
// Whether the editing cursor shows in the `frame`-th frame of editing, counted from 0: it blinks,
// shown for kGuiCursorBlinkFrames frames, then hidden for as many.
inline constexpr int kGuiCursorBlinkFrames = 20;
bool GuiTextBoxCursorShown(int frame);
