// The shader picks of a running show: changes, failures of the pick, and shaders that do not compile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "show_program.h"

using showtest::ShowFolder;
using namespace std::chrono_literals;

// Runtime 0: every pass from the second on ends with a pick, and each pick releases the shader it replaces.
TEST(ShowPick, Runtime0PicksAgainAndAgainAndReleasesEachReplacedShader) {
  support::XServer server(320, 240);
  ShowFolder folder(0, 0, 4);
  const auto show = folder.StartShow(server);
  const std::string path = folder.PathLine("plain.fs");
  ASSERT_TRUE(show->WaitForStdoutCount(path, 5, 60s)) << show->Stdout();
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  ASSERT_TRUE(showtest::EndedInOrder(*show));
  const std::string out = show->Stdout();
  EXPECT_EQ(support::CountOf(out, "] loaded from "), support::CountOf(out, path));
  EXPECT_EQ(support::CountOf(out, "] unloaded\n"), support::CountOf(out, path));
}

TEST(ShowPick, NoCandidateOrAFolderOfACandidateNameEndsTheShow) {
  struct Case {
    const char *what;
    void (*prepare)(const ShowFolder &);
    const char *message;
  };
  const Case cases[] = {
      {"no shader folder", [](const ShowFolder &f) { std::filesystem::remove(f / "shader"); },
       "List index out of range"},
      {"an empty shader folder", [](const ShowFolder &) {}, "List index out of range"},
      {"no candidate",
       [](const ShowFolder &f) {
         f.Write("shader/tunnel.FS", "");
         f.Write("shader/notes.fs.txt", "");
         f.MakeFolder("shader/deep.d");
         f.Write("shader/deep.d/inner.fs", "");
       },
       "List index out of range"},
      {"a file named shader",
       [](const ShowFolder &f) {
         std::filesystem::remove(f / "shader");
         f.Write("shader", "");
       },
       "List index out of range"},
      {"a folder named more.fs", [](const ShowFolder &f) { f.MakeFolder("shader/more.fs"); },
       "Error reading from stream"},
      // Neither may block or grow, in the layer's LoadShader nor in the pick's own read.
      {"a FIFO named more.fs",
       [](const ShowFolder &f) { ASSERT_EQ(mkfifo((f / "shader/more.fs").c_str(), 0644), 0); },
       "Error reading from stream"},
      {"a link to /dev/zero named more.fs",
       [](const ShowFolder &f) { std::filesystem::create_symlink("/dev/zero", f / "shader/more.fs"); },
       "Error reading from stream"},
  };
  support::XServer server(320, 240);
  for (const Case &c : cases) {
    ShowFolder folder(15, 60, 4, {});
    c.prepare(folder);
    const support::Result result = folder.Run({"/s"}, {.env = server.Env()}, 30s);  // bounds a hang
    EXPECT_EQ(result.exitCode, 255) << c.what;
    EXPECT_EQ(result.err, c.message) << c.what;
    // The window was open: the pick fails near the end of the set-up, before any path line.
    EXPECT_NE(result.out.find("!!@\r\n"), std::string::npos) << c.what;
    EXPECT_EQ(result.out.find("/shader/more.fs\r\n"), std::string::npos) << c.what;
    EXPECT_TRUE(result.out.ends_with("\nHere!\r\n")) << c.what << "\n" << result.out;
  }
}

// The layer answers with its default shader; the divisor line and the path line still follow, and the
// show goes on.
TEST(ShowPick, AShaderThatDoesNotCompileRunsTheDefaultShaderAndItsPathIsPrinted) {
  support::XServer server(320, 240);
  ShowFolder folder(15, 60, 4, {"broken.fs"});
  const auto show = folder.StartShow(server);
  const std::string path = folder.PathLine("broken.fs");
  ASSERT_TRUE(show->WaitForStdout(path, 60s)) << show->Stdout();
  const std::string out = show->Stdout();
  const size_t pathAt = out.find(path);
  for (const char *warning :
       {"the fragment stage does not compile", "the default shader is used in its place",
        "has no active uniform iTime", "has no active uniform iResolution"})
    EXPECT_LT(out.find(warning), pathAt) << warning << "\n" << out;
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(*show));
}

// Most window managers keep Alt+space for their window menu (the Alt case stands with the show's
// ends); Ctrl+space types no character either, so its release picks again. The screenshot line shows
// that a frame has passed with space held.
TEST(ShowPick, ReleasingSpaceWhileCtrlIsHeldPicksAnotherShader) {
  support::XServer server(320, 240);
  ShowFolder folder(15, 60, 4);
  const auto show = folder.StartShow(server);
  const std::string path = folder.PathLine("plain.fs");
  ASSERT_TRUE(show->WaitForStdout(path, 60s)) << show->Stdout();
  ASSERT_EQ(support::Xdotool(server.display(), {"keydown", "ctrl", "keydown", "space", "key", "F12"}), 0);
  ASSERT_TRUE(show->WaitForStdout("INFO: Screenshot taken: screenshot000.png\n")) << show->Stdout();
  ASSERT_EQ(support::Xdotool(server.display(), {"keyup", "space", "keyup", "ctrl"}), 0);
  ASSERT_TRUE(show->WaitForStdoutCount(path, 2)) << show->Stdout();
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(*show));
  EXPECT_EQ(support::CountOf(show->Stdout(), path), 2);
}
