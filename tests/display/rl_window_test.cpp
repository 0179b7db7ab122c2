// The window: its size and place, where the pointer starts, frame times and close requests.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>

#include "rl_display.h"
#include "rl_native.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;
using rltest::DisplayTest;
using rltest::Frame;
using rltest::FramesUntil;

struct OpenCase {
  const char *name;
  int width, height;           // asked for
  support::Geometry geometry;  // on the 1920 x 1080 screen
  int mouseX, mouseY;          // where the pointer starts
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

// The pixels of `area` on the screen that are not `colour`, once the server has shown the last frame.
int PixelsOtherThan(const std::string &display, Rectangle area, support::Rgb colour) {
  rltest::SyncWithServer();
  const support::Picture p = support::Screenshot(display);
  int count = 0;
  for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y)
    for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) count += !(p.At(x, y) == colour);
  return count;
}

// The swap that lets a new size take effect shows the window cleared to black, whatever its back
// buffer held and whichever target is current. What was pending goes before the clear, and a render
// texture being drawn into stays the target with its picture.
TEST_F(DisplayTest, ResizingShowsTheWindowBlack) {
  constexpr Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  const support::Rgb black{0, 0, 0};
  SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_UNDECORATED | FLAG_MSAA_4X_HINT);
  InitWindow(200, 100, "rl resize");
  SetWindowPosition(0, 0);
  BeginDrawing();
  ClearBackground(blue);
  EndDrawing();
  ClearBackground(red);
  DrawRectangle(0, 0, 100, 100, green);
  SetWindowSize(300, 150);
  EXPECT_EQ(PixelsOtherThan(server.display(), {0, 0, 300, 150}, black), 0);
  Frame();  // draws nothing: Mesa's software path then presents black again, without the rectangle
  EXPECT_EQ(PixelsOtherThan(server.display(), {0, 0, 300, 150}, black), 0);

  const RenderTexture2D target = LoadRenderTexture(50, 50);
  BeginDrawing();
  ClearBackground(blue);
  BeginTextureMode(target);
  ClearBackground(green);
  SetWindowSize(400, 200);
  EXPECT_EQ(PixelsOtherThan(server.display(), {0, 0, 400, 200}, black), 0);
  DrawRectangle(0, 0, 25, 50, red);  // the left half of the render texture
  EndTextureMode();
  DrawTexturePro(target.texture, {0, 0, 50, 50}, {0, 0, 400, 200}, {0, 0}, 0, WHITE);
  EndDrawing();
  EXPECT_EQ(PixelsOtherThan(server.display(), {0, 0, 200, 200}, {255, 0, 0}), 0);
  EXPECT_EQ(PixelsOtherThan(server.display(), {200, 0, 200, 200}, {0, 255, 0}), 0);
  UnloadRenderTexture(target);
}

// What another library makes in the window's context is released in that window's CloseWindow,
// while the context is current, and only there: a later window's CloseWindow does not call it again.
TEST_F(DisplayTest, ARegisteredReleaseRunsOnceInItsWindowsClose) {
  static Texture2D texture;
  static int releases = 0;
  static bool alive = false;  // the texture, in the current context, when its release runs
  InitWindow(200, 100, "rl release");
  unsigned char coverage = 255;
  texture = LoadTextureFromImage({&coverage, 1, 1, 1, UNCOMPRESSED_GRAYSCALE});
  rl::ReleaseAtCloseWindow([] {
    ++releases;
    alive = glIsTexture(texture.id);
    UnloadTexture(texture);
  });
  Frame();
  EXPECT_EQ(releases, 0);
  CloseWindow();
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(alive);
  InitWindow(200, 100, "rl release");
  CloseWindow();
  EXPECT_EQ(releases, 1);
}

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

INSTANTIATE_TEST_SUITE_P(Ways, Closing, ::testing::Bool(), [](const auto &info) {
  return std::string(info.param ? "Escape" : "CloseRequest");
});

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
