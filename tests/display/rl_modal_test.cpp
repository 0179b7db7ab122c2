// The window while a modal window of another program holds it: events processed, input dropped.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "rl_native.h"
#include "rl_display.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;
using rltest::DisplayTest;
using rltest::FramesUntil;

constexpr int kKeyA = 65;  // GLFW's code for the A key

class Held : public DisplayTest {
 protected:
  void Open() {
    InitWindow(300, 300, "rl held");
    SetWindowPosition(0, 0);
  }
};

// Held polls until `done` holds after one; false when the time runs out first.
bool HeldUntil(const std::function<bool()> &done) {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < end) {
    rl::PollEventsHeld();
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Events come in order: once the pointer shows the last move, every input before it was handled.
std::function<bool()> PointerAt(int x, int y) {
  return [=] { return GetMouseX() == x && GetMouseY() == y; };
}

bool AnyInputSeen() {
  return IsKeyPressed(KEY_ESCAPE) || IsKeyPressed(kKeyA) || IsKeyDown(kKeyA) || IsKeyReleased(kKeyA) ||
         IsMouseButtonPressed(MOUSE_LEFT_BUTTON) || IsMouseButtonDown(MOUSE_LEFT_BUTTON) ||
         IsMouseButtonReleased(MOUSE_LEFT_BUTTON) || GetKeyPressed() != 0;
}

TEST_F(Held, WithoutAWindowThereIsNoOwnerAndNothingToPoll) {
  EXPECT_EQ(rl::ModalOwnerId(), 0u);
  EXPECT_FALSE(rl::PollEventsHeld());
  Open();
  EXPECT_EQ(rl::ModalOwnerId(), support::WaitForWindow(server.display(), "rl held"));
}

// Presses, releases and characters while held count for nothing, then or later: a press made while
// held and ended after it is no release either. The pointer follows all along.
TEST_F(Held, InputWhileHeldIsDroppedAndThePointerFollows) {
  Open();
  Xdotool({"mousemove", "40", "50"});
  ASSERT_TRUE(FramesUntil(PointerAt(40, 50)));
  Xdotool({"key", "Escape", "click", "1", "type", "xy"});
  Xdotool({"keydown", "a", "mousedown", "1", "mousemove", "60", "70"});
  ASSERT_TRUE(HeldUntil(PointerAt(60, 70)));
  EXPECT_FALSE(AnyInputSeen());
  EXPECT_FALSE(WindowShouldClose());

  Xdotool({"keyup", "a", "mouseup", "1", "mousemove", "61", "70"});
  bool seen = false;
  ASSERT_TRUE(FramesUntil([&] {
    seen = seen || AnyInputSeen();
    return PointerAt(61, 70)();
  }));
  EXPECT_FALSE(seen);
  EXPECT_FALSE(WindowShouldClose());
}

// A key or button down before the hold and let go during it is up afterwards, with no release seen.
TEST_F(Held, AReleaseWhileHeldEndsTheDownStateUnseen) {
  Open();
  Xdotool({"mousemove", "40", "50", "keydown", "a", "mousedown", "1"});
  ASSERT_TRUE(FramesUntil([] { return IsKeyDown(kKeyA) && IsMouseButtonDown(MOUSE_LEFT_BUTTON); }));
  Xdotool({"keyup", "a", "mouseup", "1", "mousemove", "41", "50"});
  ASSERT_TRUE(HeldUntil(PointerAt(41, 50)));
  EXPECT_FALSE(AnyInputSeen());
  rltest::Frame();
  EXPECT_FALSE(AnyInputSeen());
}

TEST_F(Held, PingsAreAnsweredAndACloseRequestIsKept) {
  Open();
  const unsigned long window = support::WaitForWindow(server.display(), "rl held");
  auto answered = std::async(std::launch::async, [&] { return support::AnswersPing(server.display(), window); });
  EXPECT_TRUE(HeldUntil([&] { return answered.wait_for(0s) == std::future_status::ready; }));
  EXPECT_TRUE(answered.get());
  support::SendCloseRequest(server.display(), window);
  EXPECT_TRUE(HeldUntil([] { return WindowShouldClose(); }));
  EXPECT_FALSE(rl::PollEventsHeld());  // the holder goes on: the person closes the window, not it
}

// The system's close signal, unlike the window manager's request, is the holder's to act on too.
TEST_F(Held, ACloseSignalIsToldToTheHolderAndKeptForTheWindow) {
  Open();
  EXPECT_FALSE(rl::PollEventsHeld());
  raise(SIGTERM);
  EXPECT_TRUE(rl::PollEventsHeld());
  EXPECT_TRUE(WindowShouldClose());
}

}  // namespace
