// The window: its size and place, where the pointer starts, frame times and close requests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>

#include "rl_display.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;
using rltest::DisplayTest;
using rltest::Frame;
using rltest::FramesUntil;

struct OpenCase {
  const char *name;
  int width, height;                 // asked for
  support::Geometry geometry;        // on the 1920 x 1080 screen
  int mouseX, mouseY;                // where the pointer starts
};

void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class Opening : public DisplayTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(Opening, IsCentredOnTheMonitorWithThePointerAtItsCentre) {
  const OpenCase &c = GetParam();
  InitWindow(c.width, c.height, "rl window");
  ASSERT_TRUE(IsWindowReady());
  EXPECT_EQ(GetScreenWidth(), c.geometry.width);
  EXPECT_EQ(GetScreenHeight(), c.geometry.height);
  EXPECT_EQ(support::WindowGeometry(server.display(), support::WaitForWindow(server.display(), "rl window")),
            c.geometry);
  EXPECT_EQ(GetMouseX(), c.mouseX);
  EXPECT_EQ(GetMouseY(), c.mouseY);
  CloseWindow();
  EXPECT_FALSE(IsWindowReady());
  EXPECT_TRUE(WindowShouldClose());
}

INSTANTIATE_TEST_SUITE_P(Sizes, Opening,
                         ::testing::Values(OpenCase{"MonitorSize", 0, 0, {0, 0, 1920, 1080}, 960, 540},
                                           OpenCase{"OddSize", 1365, 767, {277, 156, 1365, 767}, 682, 383}),
                         [](const auto &info) { return std::string(info.param.name); });

// The first span runs from the window's opening, the wait included; the pacing makes no frame
// shorter than the target.
TEST_F(DisplayTest, FrameTimeSpansFromFrameEndToFrameEnd) {
  InitWindow(200, 100, "rl timing");
  EXPECT_EQ(GetFrameTime(), 0.0f);
  std::this_thread::sleep_for(100ms);
  Frame();
  EXPECT_GE(GetFrameTime(), 0.1f);
  SetTargetFPS(20);
  for (int i = 0; i < 3; ++i) {
    Frame();
    EXPECT_GE(GetFrameTime(), 0.05f - 1e-6f);
  }
}

class Closing : public DisplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Closing, EscapeOrACloseRequestEndsTheLoop) {
  InitWindow(200, 100, "rl closing");
  Frame();
  ASSERT_FALSE(WindowShouldClose());
  if (GetParam())
    ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  else
    support::SendCloseRequest(server.display(), support::WaitForWindow(server.display(), "rl closing"));
  EXPECT_TRUE(FramesUntil([] { return WindowShouldClose(); }));
}

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Escape" : "CloseRequest"); });

// While minimised, WindowShouldClose sleeps in the event wait until an event ends the minimised
// state or asks to close; with FLAG_WINDOW_ALWAYS_RUN it reports at once and polls nothing.
class Minimised : public DisplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Minimised, WindowShouldCloseWaitsForEventsUnlessAlwaysRun) {
  const bool alwaysRun = GetParam();
  SetConfigFlags(alwaysRun ? FLAG_WINDOW_ALWAYS_RUN : 0u);
  InitWindow(200, 100, "rl minimised");
  const unsigned long window = support::WaitForWindow(server.display(), "rl minimised");
  rltest::SetMinimised(server.display(), window);
  // The window learns of the state before this movement, which comes later in its event stream.
  ASSERT_EQ(support::Xdotool(server.display(), {"mousemove", "900", "520"}), 0);
  ASSERT_TRUE(FramesUntil([] { return GetMouseX() == 40; }));
  support::SendCloseRequest(server.display(), window);
  EXPECT_EQ(WindowShouldClose(), !alwaysRun);
  EXPECT_TRUE(FramesUntil([] { return WindowShouldClose(); }));
}

INSTANTIATE_TEST_SUITE_P(Flags, Minimised, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "AlwaysRun" : "Waits"); });

}  // namespace
