// The window over the span of the monitors' work areas.
#include <gtest/gtest.h>

#include <stdexcept>

#include "show_program.h"

using showtest::ShowFolder;
using namespace std::chrono_literals;

// A task bar changes the span even on one monitor; a bar at the left or top does not move it from 0.
TEST(ShowMonitors, TheWindowCoversTheWorkAreaSpanFrom0) {
  struct Case {
    support::Geometry workArea;
    const char *line;
    support::Geometry window;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1040}, "\n0 1920 1040\r\n", {0, 0, 1920, 1040}},
      {{48, 0, 1872, 1080}, "\n0 1872 1080\r\n", {0, 0, 1872, 1080}},
      {{0, 40, 1920, 1040}, "\n0 1920 1040\r\n", {0, 0, 1920, 1040}},
  };
  support::XServer server(1920, 1080);
  for (const Case &c : cases) {
    support::SetWorkArea(server.display(), c.workArea.x, c.workArea.y, c.workArea.width, c.workArea.height);
    ShowFolder folder(15, 60, 8);
    const auto show = folder.StartShow(server);
    ASSERT_TRUE(show->WaitForStdout(folder.PathLine("plain.fs"), 60s)) << show->Stdout();
    EXPECT_NE(show->Stdout().find(c.line), std::string::npos) << show->Stdout();
    const unsigned long window = support::WaitForWindow(server.display(), "Lumora2");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(support::WindowGeometry(server.display(), window), c.window) << c.line;
    support::SendCloseRequest(server.display(), window);  // a window manager is announced: no focus for keys
    EXPECT_TRUE(showtest::EndedInOrder(*show));
  }
}

// Two monitors side by side, 1920 x 1080 at 0, 0 and 1280 x 1024 at 1920, 0, on Xorg's dummy driver:
// one window over both, the picture stretched over all of it.
TEST(ShowMonitors, OneWindowOverTwoMonitorsSideBySide) {
  std::unique_ptr<support::XServer> server;
  try {
    server = std::make_unique<support::XServer>(
        showtest::FixturePath("xorg-dummy-two-monitors.conf"),
        std::vector<std::vector<std::string>>{
            {"xrandr", "--newmode", "1280x1024_t", "108.00", "1280", "1328", "1440", "1688", "1024", "1025",
             "1028", "1066", "+hsync", "+vsync"},
            {"xrandr", "--addmode", "DUMMY1", "1280x1024_t"},
            {"xrandr", "--output", "DUMMY0", "--mode", "1920x1080", "--pos", "0x0", "--output", "DUMMY1",
             "--mode", "1280x1024_t", "--pos", "1920x0"},
            // Only after a query of the outputs does GLFW see the second monitor.
            {"xrandr", "--listmonitors"}});
  } catch (const std::exception &e) {
    GTEST_SKIP() << "Xorg with the dummy driver cannot start here: " << e.what();
  }
  ShowFolder folder(15, 60, 4, {"formula.fs"});
  const auto show = folder.StartShow(*server);
  ASSERT_TRUE(show->WaitForStdout(folder.PathLine("formula.fs"), 60s)) << show->Stdout();
  EXPECT_NE(show->Stdout().find("\n0 1920 1080\r\n1 3200 1080\r\n"), std::string::npos) << show->Stdout();
  const unsigned long window = support::WaitForWindow(server->display(), "Lumora2");
  ASSERT_NE(window, 0u);
  EXPECT_EQ(support::WindowGeometry(server->display(), window), (support::Geometry{0, 0, 3200, 1080}));
  EXPECT_TRUE(showtest::ShowsFormula(showtest::SteadyPicture(server->display()), 800, 270, 4));
  ASSERT_EQ(support::Xdotool(server->display(), {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(*show));
}
