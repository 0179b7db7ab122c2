// Whole processes on the window-and-drawing layer: the log's error level ends the process, a window
// that cannot open is such an error, and F12 saves numbered screenshots of the presented frame, never
// through a symbolic link or into anything but a regular file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Each name in turn, with the line that its press logs: an old regular file is replaced; a link, live or
// dangling, and a FIFO, read or not, are left as they are, and the window goes on.
TEST(Screenshots, F12NeitherFollowsALinkNorBlocksOnAFifo) {
  namespace fs = std::filesystem;
  support::XServer server;
  support::TempFolder folder;
  folder.Write("screenshot000.png", std::string(1 << 20, 'x'));
  folder.Write("target", "kept");
  fs::create_symlink("target", folder / "screenshot001.png");
  fs::create_symlink("made", folder / "screenshot002.png");
  for (const char *fifo : {"screenshot003.png", "screenshot004.png"})
    ASSERT_EQ(mkfifo((folder / fifo).c_str(), 0600), 0);
  const int reader = open((folder / "screenshot004.png").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::pair<const char *, const char *> presses[] = {
      {"screenshot000.png", "INFO: Screenshot taken: "},
      {"screenshot001.png", "WARNING: Screenshot not written: "},
      {"screenshot002.png", "WARNING: Screenshot not written: "},
      {"screenshot003.png", "WARNING: Screenshot not written: "},
      {"screenshot004.png", "WARNING: Screenshot not written: "},
      {"screenshot005.png", "INFO: Screenshot taken: "}};
  support::Child probe({RL_PROBE, "window"}, {.cwd = folder.dir().string(), .env = server.Env()});
  ASSERT_TRUE(probe.WaitForStdout("INFO: ready\n")) << probe.Stdout();
  for (const auto &[name, line] : presses) {
    ASSERT_EQ(support::Xdotool(server.display(), {"key", "F12"}), 0);
    ASSERT_TRUE(probe.WaitForStdout(std::string(line) + name)) << probe.Stdout();
  }
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_EQ(probe.Wait(), 0);

  for (const char *name : {"screenshot000.png", "screenshot005.png"}) {
    const std::string png = folder.Read(name);
    EXPECT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n") && png.ends_with("IEND\xae\x42\x60\x82")) << name;
  }
  EXPECT_EQ(fs::read_symlink(folder / "screenshot001.png"), "target");
  EXPECT_EQ(folder.Read("target"), "kept");
  EXPECT_EQ(fs::read_symlink(folder / "screenshot002.png"), "made");
  EXPECT_FALSE(fs::exists(folder / "made"));
  EXPECT_TRUE(fs::is_fifo(folder / "screenshot003.png"));
  char byte;
  EXPECT_EQ(read(reader, &byte, 1), 0);  // the writer has come and gone without a byte
  close(reader);
}

}  // namespace
