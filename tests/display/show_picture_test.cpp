// What the show draws: the shader into the render texture, stretched upright over the window.
#include <gtest/gtest.h>

#include <filesystem>

#include "show_program.h"

using showtest::ShowFolder;
using namespace std::chrono_literals;

// At ResDiv 4 each render pixel is a block of 4 x 4 window pixels, texture coordinate (0, 0) at the
// bottom left. A shader of gl_FragCoord / iResolution draws the same, since iResolution is the render size.
TEST(ShowPicture, TheShaderInBlocksOfResDivWithTheOriginAtTheBottomLeft) {
  support::XServer server(1920, 1080);
  for (const char *shader : {"formula.fs", "frag_coord.fs"}) {
    ShowFolder folder(15, 60, 4, {shader});
    const auto show = folder.StartShow(server);
    ASSERT_TRUE(show->WaitForStdout(folder.PathLine(shader), 60s)) << show->Stdout();
    const support::Picture picture = showtest::SteadyPicture(server.display());
    picture.SavePng(support::ArtefactDir() / (std::string("show-") + shader + ".png"));
    EXPECT_EQ(picture.At(0, 1079), (support::Rgb{0, 0, 0})) << shader;      // texel (0, 0)
    EXPECT_EQ(picture.At(1919, 0), (support::Rgb{255, 255, 0})) << shader;  // texel (479, 269)
    EXPECT_TRUE(showtest::ShowsFormula(picture, 480, 270, 4)) << shader;
    ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
    EXPECT_TRUE(showtest::EndedInOrder(*show));
  }
}

// Names that are no UTF-8, of the program folder and of the shader: the settings load, the shader is
// found, picked and drawn; its path line shows each such byte as U+FFFD.
TEST(ShowPicture, AShaderAndAProgramFolderWhoseNamesAreNoUtf8) {
  support::XServer server(320, 240);
  support::ProgramFolder root;
  const std::filesystem::path home = root / "x\xFFy";
  std::filesystem::create_directories(home / "shader");
  std::filesystem::copy_file(root.program(), home / "lumora2");
  root.Write("x\xFFy/lumorasettings.dat", "15\n60\n4");
  std::filesystem::copy_file(showtest::FixturePath("formula.fs"), home / "shader/caf\xE9.fs");
  support::Child show({(home / "lumora2").string(), "/s"}, {.cwd = "/", .env = server.Env()});
  const std::string pathLine = root.dir().string() + "/x\xEF\xBF\xBDy/shader/caf\xEF\xBF\xBD.fs\r\n";
  ASSERT_TRUE(show.WaitForStdout(pathLine, 60s)) << show.Stdout() << show.Stderr();
  EXPECT_EQ(show.Stdout().find("Loading incbin"), std::string::npos);
  EXPECT_TRUE(showtest::ShowsFormula(showtest::SteadyPicture(server.display()), 80, 60, 4));
  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(show));
}
