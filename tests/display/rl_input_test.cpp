// Keyboard and pointer through xdotool: typed characters, key and button states from one poll to
// the next, and where a resting pointer counts: no movement in the show, a known spot in a window that
// only opens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "rl_display.h"
#include "x_tools.h"

namespace {

using rltest::DisplayTest;
using rltest::Frame;
using rltest::FramesUntil;
using rltest::SyncWithServer;

constexpr int kKeyA = 65;  // GLFW's code for the A key

class Input : public DisplayTest {
 protected:
  void Open() {
    InitWindow(300, 300, "rl input");
    SetWindowPosition(0, 0);
  }
};

std::vector<int> TakeTyped() {
  std::vector<int> typed;
  for (int c; (c = GetKeyPressed()) != 0;) typed.push_back(c);
  return typed;
}

// é comes from a spare keycode for which GLFW has no key code (-1). It is mapped before the window
// opens: the keycode that xdotool maps for a moment of its own is gone again before the character
// is looked up.
TEST_F(Input, TypedCharactersComeOutInOrder) {
  ASSERT_EQ(
      support::RunToEnd({"xmodmap", "-display", server.display(), "-e", "keycode 255 = eacute"}).exitCode, 0);
  Open();
  Xdotool({"type", "--delay", "20", "Hé!"});
  std::vector<int> typed;
  EXPECT_TRUE(FramesUntil([&] {
    for (int c : TakeTyped()) typed.push_back(c);
    return typed.size() >= 3;
  }));
  EXPECT_EQ(typed, (std::vector<int>{'H', 0xE9, '!'}));
}

TEST_F(Input, TheNextPollEmptiesTheCharacterQueue) {
  Open();
  Xdotool({"keydown", "a"});
  ASSERT_TRUE(FramesUntil([] { return IsKeyPressed(kKeyA); }));  // the poll that brought the character
  Frame();
  EXPECT_EQ(GetKeyPressed(), 0);
  EXPECT_TRUE(IsKeyDown(kKeyA));
  EXPECT_FALSE(IsKeyPressed(kKeyA));
  Xdotool({"keyup", "a"});
}

// A press with Alt held types nothing, yet the key's press and release are seen, each for the one
// pass after the poll that brought it.
TEST_F(Input, AltSpaceGivesAPressAndAReleaseButNoCharacter) {
  Open();
  std::vector<int> typed;
  Xdotool({"keydown", "alt", "keydown", "space"});
  ASSERT_TRUE(FramesUntil([&] {
    for (int c : TakeTyped()) typed.push_back(c);
    return IsKeyPressed(KEY_SPACE);
  }));
  EXPECT_TRUE(IsKeyDown(KEY_SPACE));
  EXPECT_FALSE(IsKeyReleased(KEY_SPACE));
  Xdotool({"keyup", "space", "keyup", "alt"});
  ASSERT_TRUE(FramesUntil([&] {
    for (int c : TakeTyped()) typed.push_back(c);
    return IsKeyReleased(KEY_SPACE);
  }));
  EXPECT_FALSE(IsKeyDown(KEY_SPACE));
  Frame();
  EXPECT_FALSE(IsKeyReleased(KEY_SPACE));
  EXPECT_TRUE(typed.empty());
}

TEST_F(Input, MouseButtonsAndPosition) {
  Open();
  Xdotool({"mousemove", "40", "50"});
  ASSERT_TRUE(FramesUntil([] { return GetMouseX() == 40 && GetMouseY() == 50; }));
  Xdotool({"mousedown", "1"});
  ASSERT_TRUE(FramesUntil([] { return IsMouseButtonPressed(MOUSE_LEFT_BUTTON); }));
  Frame();
  EXPECT_TRUE(IsMouseButtonDown(MOUSE_LEFT_BUTTON));
  EXPECT_FALSE(IsMouseButtonPressed(MOUSE_LEFT_BUTTON));
  Xdotool({"mouseup", "1"});
  ASSERT_TRUE(FramesUntil([] { return IsMouseButtonReleased(MOUSE_LEFT_BUTTON); }));
  EXPECT_FALSE(IsMouseButtonDown(MOUSE_LEFT_BUTTON));
  EXPECT_EQ(GetMousePosition().x, 40.0f);
}

// A press and its release that come in one poll, as a quick tap or a touchpad click does, still
// count as a press; a button's release is seen in that pass too, a key's only once it was seen down.
TEST_F(Input, APressAndItsReleaseInOnePollCount) {
  Open();
  Xdotool({"mousemove", "40", "50"});
  ASSERT_TRUE(FramesUntil([] { return GetMouseX() == 40; }));
  Xdotool({"click", "1", "key", "a"});
  SyncWithServer();
  Frame();  // the one poll that brings all four events, which the server has sent by now
  EXPECT_TRUE(IsMouseButtonPressed(MOUSE_LEFT_BUTTON));
  EXPECT_TRUE(IsMouseButtonReleased(MOUSE_LEFT_BUTTON));
  EXPECT_FALSE(IsMouseButtonDown(MOUSE_LEFT_BUTTON));
  EXPECT_TRUE(IsKeyPressed(kKeyA));
  EXPECT_FALSE(IsKeyDown(kKeyA));
  EXPECT_FALSE(IsKeyReleased(kKeyA));
  Frame();
  EXPECT_FALSE(IsMouseButtonPressed(MOUSE_LEFT_BUTTON));
  EXPECT_FALSE(IsMouseButtonReleased(MOUSE_LEFT_BUTTON));
  EXPECT_FALSE(IsKeyPressed(kKeyA));
}

// A pointer resting at a spot while the show's window maps is no movement, also where the window
// moves afterwards, until the pointer really moves. GLFW itself drops a report of the
// window-relative spot that it saw last, which covers only a window that has not moved.
struct RestingCase {
  const char *name;
  int pointerX, pointerY;  // screen pixels
  int windowX, windowY;    // where the show's set-up moves the window, sized to the screen's rest
};

void PrintTo(const RestingCase &c, std::ostream *os) { *os << c.name; }

class RestingPointer : public DisplayTest, public ::testing::WithParamInterface<RestingCase> {};

TEST_P(RestingPointer, IsNoMovementInTheShow) {
  const RestingCase &c = GetParam();
  ASSERT_EQ(support::Xdotool(server.display(),
                             {"mousemove", std::to_string(c.pointerX), std::to_string(c.pointerY)}),
            0);
  InitWindow(0, 0, "rl resting");
  SetWindowPosition(c.windowX, c.windowY);
  SetWindowSize(1920 - c.windowX, 1080 - c.windowY);
  HideCursor();
  for (int i = 0; i < 10; ++i) {
    Frame();
    ASSERT_EQ(GetMouseX(), 960) << "frame " << i;
    ASSERT_EQ(GetMouseY(), 540) << "frame " << i;
  }
  ASSERT_EQ(support::Xdotool(server.display(), {"mousemove_relative", "3", "4"}), 0);
  EXPECT_TRUE(FramesUntil([&] { return GetMouseX() != 960 || GetMouseY() != 540; }));
  EXPECT_EQ(GetMouseX(), c.pointerX + 3 - c.windowX);
  EXPECT_EQ(GetMouseY(), c.pointerY + 4 - c.windowY);
}

INSTANTIATE_TEST_SUITE_P(Spots, RestingPointer,
                         ::testing::Values(RestingCase{"AtTheWindowsPlace", 100, 200, 0, 0},
                                           RestingCase{"AtTheTopLeftCorner", 0, 0, 0, 0},
                                           RestingCase{"MovedLeftAndUp", 500, 300, -100, -50}),
                         [](const auto &info) { return std::string(info.param.name); });

// A window that only opens, as the settings window does, takes the enter report of a pointer resting
// over it at its first poll; a pointer resting outside it leaves the centre.
TEST_F(Input, AnOpenedWindowLearnsARestingPointerAtItsFirstPoll) {
  struct Case {
    int pointerX, pointerY;  // screen pixels; the 300 x 300 window opens at 810, 390
    int expectedX, expectedY;
  };
  const Case cases[] = {
      {900, 500, 90, 110}, {1109, 689, 299, 299}, {700, 500, 150, 150}, {900, 300, 150, 150}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointerX << ", " << c.pointerY);
    Xdotool({"mousemove", std::to_string(c.pointerX), std::to_string(c.pointerY)});
    InitWindow(300, 300, "rl resting");
    for (int i = 0; i < 5; ++i) {
      Frame();
      ASSERT_EQ(GetMouseX(), c.expectedX) << "frame " << i;
      ASSERT_EQ(GetMouseY(), c.expectedY) << "frame " << i;
    }
    CloseWindow();
  }
}

}  // namespace
