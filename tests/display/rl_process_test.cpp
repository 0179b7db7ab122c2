// Whole processes on the window-and-drawing layer: the log's error level ends the process, a window
// that cannot open is such an error, and F12 saves numbered screenshots of the presented frame.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"
#include "temp_folder.h"
#include "x_server.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;

TEST(Log, LinesInOrderAndTheErrorLevelEndsTheProcessWithCode1) {
  const support::Result result = support::RunToEnd({RL_PROBE, "log"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "INFO: info 1\nWARNING: warning two\nERROR: error 3.0\nHere!\n");
}

TEST(Log, AWindowWithoutADisplayIsAnError) {
  const support::Result result = support::RunToEnd({RL_PROBE, "window"}, {.env = {"DISPLAY="}});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("WARNING: GLFW: "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nERROR: "), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.ends_with("\nHere!\n")) << result.out;
}

struct FreeImage {
  void operator()(unsigned char *pixels) const { stbi_image_free(pixels); }
};

// Each F12 press saves the next number in the working directory; the file holds the frame upright.
TEST(Screenshots, F12SavesNumberedFilesOfThePresentedFrame) {
  support::XServer server;
  support::TempFolder folder;
  support::Child probe({RL_PROBE, "window"}, {.cwd = folder.dir().string(), .env = server.Env()});
  ASSERT_TRUE(probe.WaitForStdout("INFO: ready\n")) << probe.Stdout();
  for (const char *name : {"screenshot000.png", "screenshot001.png"}) {
    ASSERT_EQ(support::Xdotool(server.display(), {"key", "F12"}), 0);
    ASSERT_TRUE(probe.WaitForStdout(std::string("INFO: Screenshot taken: ") + name + "\n")) << probe.Stdout();
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, FreeImage> pixels(
        stbi_load((folder / name).c_str(), &width, &height, &channels, 3));
    ASSERT_TRUE(pixels) << name;
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 240);
    auto at = [&](int x, int y) {
      const unsigned char *p = pixels.get() + 3 * (y * width + x);
      return support::Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(10, 10), (support::Rgb{255, 0, 0})) << name;
    EXPECT_EQ(at(10, 230), (support::Rgb{0, 0, 255})) << name;
  }
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_EQ(probe.Wait(), 0);
  EXPECT_FALSE(folder.Exists("screenshot002.png"));
}

}  // namespace
