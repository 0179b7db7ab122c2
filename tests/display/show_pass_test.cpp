// The show's set-up and passes in this process, on an X server of the test's own: what a pass does to
// the show time, the shader time and the uniforms, seen from inside.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>

#include "base/utf.h"
#include "settings/settings.h"
#include "settings/shader_dir.h"
#include "show/shader_list.h"
#include "show/shader_pick.h"
#include "show/show.h"
#include "show/show_values.h"
#include "x_server.h"
#include "x_tools.h"

namespace {

using namespace std::chrono_literals;

float UniformFloat(const char *name) {
  float value = -1;
  glGetUniformfv(currentShader.id, glGetUniformLocation(currentShader.id, name), &value);
  return value;
}

std::array<float, 3> UniformVec3(const char *name) {
  std::array<float, 3> value = {};
  glGetUniformfv(currentShader.id, glGetUniformLocation(currentShader.id, name), value.data());
  return value;
}

// The show set up on a 321 x 240 screen at ResDiv 4, unpaced, with the shaders of divisor 4.
class ShowPasses : public ::testing::Test {
 protected:
  void SetUpShow(int32_t runtime) {
    server_.UseInThisProcess();
    tSettings::fps = 0;
    tSettings::Runtime = runtime;
    tSettings::ResDiv = 4;
    shaderDir = Utf8ToUtf16(SHOW_FIXTURES "/timed/");
    ShowSetUp();
  }

  support::XServer server_{321, 240};
};

}  // namespace

// Runtime 0 with a shader of divisor 4.
TEST_F(ShowPasses, TimesRunOnAcrossPicksAndEveryPassFromTheSecondPicksAgain) {
  SetUpShow(0);
  EXPECT_EQ(renderW, 80);
  EXPECT_EQ(renderH, 60);
  EXPECT_EQ(mouseStartX, 160);  // half the window as first opened, truncated
  EXPECT_EQ(mouseStartY, 120);
  EXPECT_EQ(timeDiv, 4.0f);
  EXPECT_EQ(UniformFloat("iTime"), 0.0f);
  EXPECT_EQ(UniformVec3("iResolution"), (std::array<float, 3>{80, 60, 1}));

  // The first pass has a frame time of 0: no time passes and Runtime 0 changes nothing yet.
  const unsigned int first = currentShader.id;
  ASSERT_TRUE(ShowPass());
  EXPECT_EQ(shaderTime, 0.0f);
  EXPECT_EQ(elapsed, 0.0f);
  EXPECT_EQ(currentShader.id, first);

  // The second pass's frame time covers the set-up and the first frame; then the automatic change.
  const float frameTime = GetFrameTime();
  ASSERT_GT(frameTime, 0.0f);
  ASSERT_TRUE(ShowPass());
  EXPECT_EQ(shaderTime, frameTime / 4.0f);
  EXPECT_EQ(elapsed, 0.0f);
  EXPECT_NE(currentShader.id, first);
  EXPECT_FALSE(glIsProgram(first));  // the replaced shader is released
  // The new shader starts from the time that the old one had reached, and has its render size.
  EXPECT_EQ(UniformFloat("iTime"), shaderTime);
  EXPECT_EQ(UniformVec3("iResolution"), (std::array<float, 3>{80, 60, 1}));

  const float before = shaderTime;
  const float nextFrameTime = GetFrameTime();
  ASSERT_TRUE(ShowPass());
  EXPECT_EQ(shaderTime, before + nextFrameTime / 4.0f);
  ShowShutDown();
}

// A release of space with Ctrl held (which types no character) picks another shader and leaves the
// show time counting: only the automatic change sets it back to 0.
TEST_F(ShowPasses, ASpaceReleasePicksAgainAndLeavesTheShowTimeAsItIs) {
  SetUpShow(60);

  // Passes until `done` holds after one, summing the frame times that each pass adds to `elapsed`.
  float frameTimes = elapsed;
  const auto passesUntil = [&](const std::function<bool()> &done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
      frameTimes += GetFrameTime();
      if (!ShowPass()) return false;
      if (done()) return true;
    }
    return false;
  };
  const unsigned int first = currentShader.id;
  ASSERT_EQ(support::Xdotool(server_.display(), {"keydown", "ctrl", "keydown", "space"}), 0);
  ASSERT_TRUE(passesUntil([] { return IsKeyDown(KEY_SPACE); }));
  ASSERT_EQ(support::Xdotool(server_.display(), {"keyup", "space", "keyup", "ctrl"}), 0);
  ASSERT_TRUE(passesUntil([&] { return currentShader.id != first; }));
  EXPECT_GT(frameTimes, 0.0f);  // the second pass's frame time covers the set-up
  EXPECT_EQ(elapsed, frameTimes);
  ShowShutDown();
}
