// The controls in a window of their own on an X server of the test's own, driven by xdotool and
// looked at through screenshots.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "child_process.h"
#include "glyph_picture.h"
#include "gui.h"
#include "gui_internal.h"
#include "program_folder.h"
#include "x_server.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;
using support::Rgb;

constexpr Rectangle kFpsBar{60, 10, 200, 20};
constexpr Rectangle kScaleBar{60, 80, 200, 20};
constexpr Rectangle kTextBox{5, 135, 280, 25};
constexpr Rectangle kChooser{5, 167, 125, 30};
constexpr Rectangle kDone{250, 270, 40, 25};
constexpr Rectangle kHelp{1, 280, 300, 30};

Rgb RgbOf(int rgba) {
  const auto v = static_cast<unsigned>(rgba);
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8)};
}

// A small settings-like window of controls, one frame per call.
struct Panel {
  float fps = 15;
  float scale = 4;
  char text[64] = "/opt/lumora/shader/";
  int textSize = sizeof text;
  bool editing = false;
  int flips = 0;
  int chooserClicks = 0;
  int doneClicks = 0;
  int editFrames = 0;  // frames drawn in edit mode since editing began, as the text box counts them
  std::string help;

  void Frame() {
    BeginDrawing();
    ClearBackground(GetColor(GuiGetStyle(DEFAULT, BACKGROUND_COLOR)));
    fps = GuiSlider(kFpsBar, "FPS", std::to_string(static_cast<int>(fps)).c_str(), fps, 1, 60);
    GuiSlider({60, 45, 200, 20}, "Runtime", "1", 0, 0, 1);
    scale = GuiSlider(kScaleBar, "DownScale", std::to_string(static_cast<int>(scale)).c_str(), scale, 2, 8);
    editFrames = editing ? editFrames + 1 : 0;
    if (GuiTextBox(kTextBox, text, textSize, editing)) {
      editing = !editing;
      ++flips;
    }
    if (GuiButton(kChooser, GuiIconText(3, "Choose Shader Dir"))) ++chooserClicks;
    if (GuiButton(kDone, "Done")) ++doneClicks;
    GuiLabel(kHelp, help.c_str());
    EndDrawing();
  }
};

class GuiControls : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.UseInThisProcess();
    InitWindow(300, 300, "Gui Controls");
    SetTargetFPS(100);
    window_ = support::WaitForWindow(server_.display(), "Gui Controls");
    ASSERT_NE(window_, 0u);
    geometry_ = support::WindowGeometry(server_.display(), window_);
    MoveTo(150, 120);  // over no control
  }
  void TearDown() override { CloseWindow(); }

  // Runs frames until `done` holds after one, and then one more, in which the controls see the
  // input that the last frame's event poll brought; false when that takes more than a generous while.
  bool FramesUntil(const std::function<bool()> &done) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end) {
      panel_.Frame();
      if (done()) {
        panel_.Frame();
        return true;
      }
    }
    return false;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) panel_.Frame();
  }
  void Xdotool(const std::vector<std::string> &args) {
    ASSERT_EQ(support::Xdotool(server_.display(), args), 0);
  }
  // Gives é a key of its own: xdotool otherwise maps one only while it types, and the window,
  // which reads the key after that, would not see the character.
  void MapEAcute() {
    const support::Result mapped = support::RunToEnd({"xmodmap", "-e", "keycode 250 = eacute Eacute"},
                                                     {.env = {"DISPLAY=" + server_.display()}});
    ASSERT_EQ(mapped.exitCode, 0) << mapped.err;
  }
  // Moves the pointer to window pixel (x, y) and waits until the window has seen it.
  void MoveTo(int x, int y) {
    Xdotool({"mousemove", std::to_string(geometry_.x + x), std::to_string(geometry_.y + y)});
    ASSERT_TRUE(FramesUntil([&] { return GetMouseX() == x && GetMouseY() == y; }));
  }
  void Press() {
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(FramesUntil([] { return IsMouseButtonDown(MOUSE_LEFT_BUTTON); }));
  }
  void Release() {
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(FramesUntil([] { return !IsMouseButtonDown(MOUSE_LEFT_BUTTON); }));
  }
  // Presses and releases `name`, waiting until the window has seen each.
  void Tap(const std::string &name, int key) {
    Xdotool({"keydown", name});
    ASSERT_TRUE(FramesUntil([&] { return IsKeyPressed(key); }));
    Xdotool({"keyup", name});
    ASSERT_TRUE(FramesUntil([&] { return !IsKeyDown(key); }));
  }
  // Runs frames until all that was typed before has reached the controls.
  void Settle() { Tap("Right", KEY_RIGHT); }
  void ClickAt(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
  }
  // The window as it shows now, after a few frames.
  support::Picture Shot() {
    Frames(3);
    const support::Picture root = support::Screenshot(server_.display());
    support::Picture picture{geometry_.width, geometry_.height, {}};
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        picture.pixels.push_back(root.At(geometry_.x + x, geometry_.y + y));
    return picture;
  }
  // The window while editing, with the cursor in the phase asked for: frames run until the shot's
  // frames, and the one before them, all lie in it.
  support::Picture EditingShot(bool cursorShown) {
    const int first = (cursorShown ? 0 : kGuiCursorBlinkFrames) + 2;
    for (int i = 0; i < 2 * kGuiCursorBlinkFrames && panel_.editFrames % (2 * kGuiCursorBlinkFrames) != first;
         ++i)
      panel_.Frame();
    EXPECT_EQ(panel_.editFrames % (2 * kGuiCursorBlinkFrames), first) << "not editing";
    return Shot();
  }
  static int CountColour(const support::Picture &p, Rectangle r, Rgb colour) {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
      for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x) count += p.At(x, y) == colour;
    return count;
  }
  static int CountOther(const support::Picture &p, Rectangle r, Rgb colour) {
    return static_cast<int>(r.width * r.height) - CountColour(p, r, colour);
  }
  // The columns inside `bar` whose middle row shows `colour`, as first and last; -1, -1 when none does.
  static std::pair<int, int> Columns(const support::Picture &p, Rectangle bar, Rgb colour) {
    const int y = static_cast<int>(bar.y + bar.height / 2);
    std::pair<int, int> found{-1, -1};
    for (int x = static_cast<int>(bar.x); x < bar.x + bar.width; ++x) {
      if (!(p.At(x, y) == colour)) continue;
      if (found.first < 0) found.first = x;
      found.second = x;
    }
    return found;
  }
  // The rows of `column` from `top` down that show `colour`, as first and last; -1, -1 when none does.
  static std::pair<int, int> Rows(const support::Picture &p, int column, Rgb colour) {
    std::pair<int, int> found{-1, -1};
    for (int y = 0; y < p.height; ++y) {
      if (!(p.At(column, y) == colour)) continue;
      if (found.first < 0) found.first = y;
      found.second = y;
    }
    return found;
  }
  // The first row of `area` that shows anything but `base`; -1 when none does.
  static int FirstInkedRow(const support::Picture &p, Rectangle area, Rgb base) {
    for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y)
      for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x)
        if (!(p.At(x, y) == base)) return y;
    return -1;
  }
  // Where the ink of `text` starts below the top of its line: the highest glyph's top.
  static int InkBelowLineTop(std::string_view text) {
    int top = kGuiFontPixelHeight;
    for (size_t pos = 0; pos < text.size();) {
      const GuiGlyph &glyph = GuiGlyphOf(GuiNextCodepoint(text, pos));
      if (glyph.height > 0) top = std::min<int>(top, glyph.offsetY);
    }
    return top;
  }
  // The cursor while editing: one column of 20 rows, 138 to 157, at `column`.
  static void ExpectCursorAt(const support::Picture &p, int column) {
    const Rgb cursor = RgbOf(GuiGetStyle(TEXTBOX, BORDER_COLOR_PRESSED));
    const Rectangle inner{kTextBox.x + 1, kTextBox.y + 1, kTextBox.width - 2, kTextBox.height - 2};
    const support::Picture box = Crop(p, inner);
    EXPECT_EQ(Rows(box, column - static_cast<int>(inner.x), cursor),
              std::make_pair(138 - static_cast<int>(inner.y), 157 - static_cast<int>(inner.y)));
    EXPECT_EQ(CountColour(p, {inner.x, inner.y, inner.width, inner.height}, cursor), 20);  // 1 px wide
  }
  static support::Picture Crop(const support::Picture &p, Rectangle r) {
    support::Picture part{static_cast<int>(r.width), static_cast<int>(r.height), {}};
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x)
        part.pixels.push_back(p.At(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
    return part;
  }

  support::XServer server_;
  unsigned long window_ = 0;
  support::Geometry geometry_{};
  Panel panel_;
};

TEST_F(GuiControls, AtRestShowsTheStyleColoursHandlesAndTexts) {
  const support::Picture p = Shot();
  p.SavePng(support::ArtefactDir() / "gui_controls.png");
  const Rgb background = RgbOf(GuiGetStyle(DEFAULT, BACKGROUND_COLOR));
  const Rgb handle = RgbOf(GuiGetStyle(SLIDER, BASE_COLOR_PRESSED));
  const Rgb border = RgbOf(GuiGetStyle(SLIDER, BORDER_COLOR_NORMAL));

  EXPECT_EQ(p.At(150, 120), background);
  EXPECT_EQ(p.At(295, 5), background);
  // Handles 15 x 16 at rows 12 to 27: FPS 15 at 60 + 46 - 7, DownScale 4 at 60 + 66 - 7, Runtime 0
  // at its least column.
  EXPECT_EQ(Columns(p, kFpsBar, handle), std::make_pair(99, 113));
  EXPECT_EQ(Columns(p, kScaleBar, handle), std::make_pair(119, 133));
  EXPECT_EQ(Columns(p, {60, 45, 200, 20}, handle), std::make_pair(61, 75));
  EXPECT_EQ(Rows(p, 106, handle), std::make_pair(12, 27));
  EXPECT_EQ(p.At(60, 20), border);
  EXPECT_EQ(p.At(259, 20), border);
  // Texts: left of the bar, right of it, in the box and on the buttons; none in the empty label.
  EXPECT_GT(CountOther(p, {20, 12, 38, 16}, background), 10);
  EXPECT_EQ(CountOther(p, {0, 12, 10, 16}, background), 0);  // right-aligned: far from the window's edge
  EXPECT_GT(CountOther(p, {263, 12, 30, 16}, background), 5);
  EXPECT_GT(CountOther(p, {8, 138, 150, 19}, background), 30);
  EXPECT_EQ(CountOther(p, {kHelp.x, kHelp.y, 240, 20}, background), 0);
  // The chooser's icon: its outline on the left of the button, in the button's text colour.
  const Rgb buttonBase = RgbOf(GuiGetStyle(BUTTON, BASE_COLOR_NORMAL));
  EXPECT_EQ(p.At(10, 180), buttonBase);
  EXPECT_GT(CountColour(p, {10, 170, 24, 24}, RgbOf(GuiGetStyle(BUTTON, TEXT_COLOR_NORMAL))), 30);
  EXPECT_EQ(p.At(kDone.x + 1, kDone.y + 1), RgbOf(GuiGetStyle(BUTTON, BORDER_COLOR_NORMAL)));
  // Each glyph in its own shape, not a block of ink: the counter of the "o" shows the button.
  EXPECT_TRUE(guitest::ShowsGlyphs(Crop(p, kDone), "Done", RgbOf(GuiGetStyle(BUTTON, TEXT_COLOR_NORMAL)),
                                   buttonBase));

  panel_.help = "Framerate of the shader";
  const support::Picture help = Shot();
  EXPECT_GT(CountOther(help, {2, kHelp.y, 40, 20}, background), 20);  // left-aligned
  EXPECT_EQ(CountOther(help, {0, kHelp.y, 2, 20}, background), 0);
}

// The font's texture belongs to the window whose context holds it: a later window of the same
// process draws its text from a texture of its own, in glyphs, without a GL error.
TEST_F(GuiControls, ALaterWindowDrawsItsTextInGlyphs) {
  CloseWindow();  // after frames that drew text
  InitWindow(300, 300, "Gui Controls again");
  window_ = support::WaitForWindow(server_.display(), "Gui Controls again");
  ASSERT_NE(window_, 0u);
  geometry_ = support::WindowGeometry(server_.display(), window_);
  const support::Picture p = Shot();
  EXPECT_TRUE(guitest::ShowsGlyphs(Crop(p, kDone), "Done", RgbOf(GuiGetStyle(BUTTON, TEXT_COLOR_NORMAL)),
                                   RgbOf(GuiGetStyle(BUTTON, BASE_COLOR_NORMAL))));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Its handle shows the focused text colour under the pointer, else the pressed base colour, held too.
// Each control's text line stands in the middle of its box inside the border, a spare row above: its
// ink starts where the highest glyph's top lies below that line's top.
TEST_F(GuiControls, TextLinesStandInTheMiddleOfTheBoxInsideTheBorder) {
  panel_.help = "Framerate of the shader";
  const support::Picture p = Shot();
  const Rgb background = RgbOf(GuiGetStyle(DEFAULT, BACKGROUND_COLOR));
  const Rgb buttonBase = RgbOf(GuiGetStyle(BUTTON, BASE_COLOR_NORMAL));
  struct Case {
    const char *name;
    Rectangle area;  // the text's, without the icon
    Rgb base;
    std::string text;
    int lineTop;
  };
  const Case cases[] = {
      {"Done", {252, 272, 36, 21}, buttonBase, "Done", 278},
      {"text box", {6, 136, 278, 23}, background, panel_.text, 143},
      {"chooser", {40, 169, 88, 26}, buttonBase, "Choose Shader Dir", 177},
      {"label", {1, 280, 240, 20}, background, panel_.help, 290},
      {"slider's left text", {20, 5, 38, 30}, background, "FPS", 15},
      {"slider's right text", {262, 5, 30, 30}, background, "15", 15},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FirstInkedRow(p, c.area, c.base), c.lineTop + InkBelowLineTop(c.text)) << c.name;
}

TEST_F(GuiControls, SliderFollowsThePointerOnlyWhileHeldOverTheBar) {
  MoveTo(160, 20);
  const support::Picture hovered = Shot();
  EXPECT_EQ(panel_.fps, 15);  // hovering moves nothing
  EXPECT_EQ(Columns(hovered, kFpsBar, RgbOf(GuiGetStyle(SLIDER, TEXT_COLOR_FOCUSED))),
            std::make_pair(99, 113));
  Press();
  EXPECT_FLOAT_EQ(panel_.fps, 1 + 59 * 93 / 185.0f);  // the handle's half width counts as 7
  const support::Picture held = Shot();
  EXPECT_EQ(Columns(held, kFpsBar, RgbOf(GuiGetStyle(SLIDER, BASE_COLOR_PRESSED))), std::make_pair(152, 166));
  MoveTo(259, 20);
  EXPECT_EQ(panel_.fps, 60);  // past the handle's last centre: clamped
  EXPECT_EQ(Columns(Shot(), kFpsBar, RgbOf(GuiGetStyle(SLIDER, BASE_COLOR_PRESSED))),
            std::make_pair(244, 258));
  MoveTo(100, 40);  // off the bar while held: the value stays
  EXPECT_EQ(panel_.fps, 60);
  MoveTo(89, 20);
  EXPECT_EQ(static_cast<int>(panel_.fps), 8);  // 8.016
  MoveTo(67, 20);
  EXPECT_EQ(panel_.fps, 1);
  Release();
  MoveTo(200, 20);
  Frames(3);
  EXPECT_EQ(panel_.fps, 1);
}

TEST_F(GuiControls, SliderClampsEveryValueItIsGiven) {
  BeginDrawing();
  EXPECT_EQ(GuiSlider(kScaleBar, "", "", std::nanf(""), 2, 8), 2);
  EXPECT_EQ(GuiSlider(kScaleBar, "", "", 20, 2, 8), 8);
  EXPECT_EQ(GuiSlider(kScaleBar, "", "", 1, 2, 8), 2);
  EXPECT_EQ(GuiSlider(kScaleBar, nullptr, nullptr, 5, 2, 8), 5);
  EndDrawing();
}

TEST_F(GuiControls, ButtonAnswersTrueOnTheReleaseOverIt) {
  MoveTo(60, 180);
  EXPECT_EQ(Shot().At(6, 180), RgbOf(GuiGetStyle(BUTTON, BORDER_COLOR_FOCUSED)));
  Press();
  EXPECT_EQ(Shot().At(6, 180), RgbOf(GuiGetStyle(BUTTON, BORDER_COLOR_PRESSED)));
  EXPECT_EQ(panel_.chooserClicks, 0);
  Release();
  Frames(3);
  EXPECT_EQ(panel_.chooserClicks, 1);  // one frame only

  Press();
  MoveTo(60, 220);  // leave before releasing: no click
  Release();
  Frames(3);
  EXPECT_EQ(panel_.chooserClicks, 1);
  EXPECT_EQ(panel_.doneClicks, 0);
}

TEST_F(GuiControls, TextBoxEditsBetweenAClickAndEnterOrAClickOutside) {
  ClickAt(100, 147);
  EXPECT_TRUE(panel_.editing);
  EXPECT_EQ(panel_.flips, 1);
  ClickAt(200, 147);  // a press inside while editing keeps editing
  EXPECT_TRUE(panel_.editing);
  EXPECT_EQ(panel_.flips, 1);

  std::strcpy(panel_.text, "ab");
  MapEAcute();
  // All characters typed in one frame arrive; '~' (126) is not taken, é is taken as one byte.
  Xdotool({"type", "--delay", "0", "x~y z}"});
  Xdotool({"type", "\xc3\xa9"});
  Settle();
  EXPECT_STREQ(panel_.text, "abxy z}\xe9");

  const support::Picture editing = EditingShot(true);
  const Rgb fill = RgbOf(GuiGetStyle(TEXTBOX, BASE_COLOR_PRESSED));
  EXPECT_EQ(editing.At(kTextBox.x + kTextBox.width - 3, kTextBox.y + 3), fill);
  // The cursor: a column of the pressed border colour, 1 px after the text; it blinks by frames.
  const int cursorX = static_cast<int>(kTextBox.x + 7 + GuiMeasureText(panel_.text));
  ExpectCursorAt(editing, cursorX);
  EXPECT_EQ(CountColour(EditingShot(false),
                        {kTextBox.x + 1, kTextBox.y + 1, kTextBox.width - 2, kTextBox.height - 2},
                        RgbOf(GuiGetStyle(TEXTBOX, BORDER_COLOR_PRESSED))),
            0);
  ExpectCursorAt(EditingShot(true), cursorX);

  Tap("Return", KEY_ENTER);
  EXPECT_FALSE(panel_.editing);
  EXPECT_EQ(panel_.flips, 2);
  Xdotool({"type", "q"});  // not editing: nothing is typed
  Settle();
  EXPECT_STREQ(panel_.text, "abxy z}\xe9");

  ClickAt(100, 147);
  ASSERT_TRUE(panel_.editing);
  MoveTo(100, 250);
  Press();  // a press outside ends the editing
  EXPECT_FALSE(panel_.editing);
  Release();
  EXPECT_EQ(panel_.flips, 4);
  EXPECT_EQ(Shot().At(kTextBox.x + kTextBox.width - 3, kTextBox.y + 3),
            RgbOf(GuiGetStyle(DEFAULT, BACKGROUND_COLOR)));
}

TEST_F(GuiControls, BackspaceRemovesOneByteAndRepeatsWhileHeld) {
  std::strcpy(panel_.text, "abcdefghij\xc3\xa9");
  ClickAt(100, 147);
  ASSERT_TRUE(panel_.editing);
  Xdotool({"keydown", "BackSpace"});
  ASSERT_TRUE(FramesUntil([] { return IsKeyPressed(KEY_BACKSPACE); }));
  EXPECT_STREQ(panel_.text, "abcdefghij\xc3");  // one byte, not one character

  // Held on: it repeats until released.
  ASSERT_TRUE(FramesUntil([&] { return std::strlen(panel_.text) <= 6; }));
  Xdotool({"keyup", "BackSpace"});
  ASSERT_TRUE(FramesUntil([] { return !IsKeyDown(KEY_BACKSPACE); }));
  const std::string left = panel_.text;
  Frames(60);
  EXPECT_EQ(panel_.text, left);
  EXPECT_EQ(left, std::string("abcdefghij").substr(0, left.size()));
}

TEST_F(GuiControls, TextBoxStopsBelowTheBufferSizeAndAtTheBoxWidth) {
  std::strcpy(panel_.text, "abc");
  panel_.textSize = 6;
  ClickAt(100, 147);
  ASSERT_TRUE(panel_.editing);
  Xdotool({"type", "--delay", "0", "def"});
  Settle();
  EXPECT_STREQ(panel_.text, "abcde");  // five bytes and the terminating zero fill six

  // The most W that fit, less one: one more fits, the next does not.
  const float inner = kTextBox.width - 2 * 6;
  std::string fitting;
  while (GuiMeasureText(fitting + "W") + 1 <= inner) fitting += 'W';
  std::strcpy(panel_.text, fitting.substr(1).c_str());
  panel_.textSize = 64;
  Xdotool({"type", "--delay", "0", "WW"});
  Settle();
  EXPECT_EQ(panel_.text, fitting);
}

TEST_F(GuiControls, LongTextStaysInsideTheBoxAndShowsItsEndWhileEditing) {
  const std::string text = "/home/someone/screen savers/lumora2/shader/with a long name/end";
  ASSERT_EQ(text.size(), 63u);
  std::strcpy(panel_.text, text.c_str());
  const Rgb background = RgbOf(GuiGetStyle(DEFAULT, BACKGROUND_COLOR));
  const Rectangle rightPadding{kTextBox.x + kTextBox.width - 5, kTextBox.y + 2, 4, kTextBox.height - 4};
  const support::Picture rest = Shot();
  EXPECT_GT(CountOther(rest, {kTextBox.x + 6, kTextBox.y + 2, 20, kTextBox.height - 4}, background), 10);
  EXPECT_EQ(CountOther(rest, rightPadding, background), 0);

  ClickAt(100, 147);
  ASSERT_TRUE(panel_.editing);
  const support::Picture editing = EditingShot(true);
  editing.SavePng(support::ArtefactDir() / "gui_text_box_editing.png");
  EXPECT_EQ(CountOther(editing, rightPadding, RgbOf(GuiGetStyle(TEXTBOX, BASE_COLOR_PRESSED))), 0);
  // The text shows the longest end of itself that fits with the cursor, where that end alone
  // would show at rest; the cursor stands right after it.
  const float inner = kTextBox.width - 2 * 6;
  size_t start = 0;
  while (GuiMeasureText(std::string_view(text).substr(start)) + 1 > inner) ++start;
  ASSERT_GT(start, 0u);
  const std::string end = text.substr(start);
  const float cursorX = kTextBox.x + 6 + GuiMeasureText(end) + 1;
  ExpectCursorAt(editing, static_cast<int>(cursorX));
  panel_.editing = false;
  std::strcpy(panel_.text, end.c_str());
  const support::Picture endAtRest = Shot();  // focused: the pointer rests on the box
  const Rgb fill = RgbOf(GuiGetStyle(TEXTBOX, BASE_COLOR_PRESSED));
  // Where a glyph covers more than half a pixel, in either colouring.
  const auto distance = [](Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  const auto inked = [&](Rgb p, Rgb base, int textColor) {
    return 2 * distance(p, base) > distance(RgbOf(textColor), base);
  };
  int differences = 0;
  for (int y = static_cast<int>(kTextBox.y) + 2; y < kTextBox.y + kTextBox.height - 2; ++y) {
    for (int x = static_cast<int>(kTextBox.x) + 6; x < cursorX - 1; ++x) {
      differences += inked(editing.At(x, y), fill, GuiGetStyle(TEXTBOX, TEXT_COLOR_PRESSED)) !=
                     inked(endAtRest.At(x, y), background, GuiGetStyle(TEXTBOX, TEXT_COLOR_FOCUSED));
    }
  }
  EXPECT_LE(differences, 2);
}

}  // namespace
