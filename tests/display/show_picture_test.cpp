// What the show draws: the shader into the render texture, stretched upright over the window.
#include <gtest/gtest.h>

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
