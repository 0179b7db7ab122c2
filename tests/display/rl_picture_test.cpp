// The show's two passes: a shader drawn into a down-scaled render texture through the texture itself,
// then that texture stretched over the window, both with the source rectangle (0, 0, w, -h).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "program_folder.h"
#include "rl_display.h"
#include "x_tools.h"

namespace {

using rltest::DisplayTest;

constexpr unsigned int kShowFlags = 0x16C;

void ShowFrame(RenderTexture2D target, Shader shader) {
  const auto w = static_cast<float>(target.texture.width);
  const auto h = static_cast<float>(target.texture.height);
  BeginDrawing();
  ClearBackground(BLACK);
  BeginTextureMode(target);
  BeginShaderMode(shader);
  DrawTextureRec(target.texture, {0, 0, w, -h}, {0, 0}, WHITE);
  EndShaderMode();
  EndTextureMode();
  DrawTexturePro(target.texture, {0, 0, w, -h},
                 {0, 0, static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())}, {0, 0}, 0,
                 WHITE);
  EndDrawing();
}

support::Picture ShowScreen(const DisplayTest &, const std::string &display) {
  rltest::SyncWithServer();
  return support::Screenshot(display);
}

bool Near(int actual, int expected, int tolerance) { return std::abs(actual - expected) <= tolerance; }

class TwoPasses : public DisplayTest, public ::testing::WithParamInterface<int> {};

// Every window pixel shows its texel as a block of divisor x divisor pixels, red = x and green = y
// of fragTexCoord, (0, 0) at the bottom left.
TEST_P(TwoPasses, ShowTheTexCoordPictureUprightInBlocks) {
  const int d = GetParam();
  const int w = 1920 / d, h = 1080 / d;
  SetConfigFlags(kShowFlags);
  InitWindow(800, 600, "rl picture");
  SetWindowPosition(0, 0);
  SetWindowSize(w * d, h * d);
  const RenderTexture2D target = LoadRenderTexture(w, h);
  const Shader shader = LoadShader(nullptr, rltest::Fixture("coord.fs").c_str());
  ASSERT_NE(shader.id, GetShaderDefault().id);

  ShowFrame(target, shader);
  const support::Picture picture = ShowScreen(*this, server.display());
  int wrong = 0;
  std::string first;
  for (int y = 0; y < h * d; ++y)
    for (int x = 0; x < w * d; ++x) {
      const int col = x / d, row = (h - 1) - y / d;
      const int red = static_cast<int>(std::lround(255.0 * (col + 0.5) / w));
      const int green = static_cast<int>(std::lround(255.0 * (row + 0.5) / h));
      const support::Rgb p = picture.At(x, y);
      if (Near(p.r, red, 1) && Near(p.g, green, 1) && p.b == 0) continue;
      if (wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(p.r) + " " +
                std::to_string(p.g) + " " + std::to_string(p.b) + ", expected " + std::to_string(red) + " " +
                std::to_string(green) + " 0";
    }
  if (wrong) picture.SavePng(support::ArtefactDir() / ("rl_two_passes_" + std::to_string(d) + ".png"));
  EXPECT_EQ(wrong, 0) << "first: " << first;
  UnloadShader(shader);
  UnloadRenderTexture(target);
}

INSTANTIATE_TEST_SUITE_P(Divisors, TwoPasses, ::testing::Values(1, 4, 7));

// The render texture is never cleared: a shader with alpha 0.5 blends over the previous frame, and
// the stretch blends the result by its alpha over the black window.
TEST_F(DisplayTest, HalfAlphaBlendsOverThePreviousFrame) {
  SetConfigFlags(kShowFlags);
  InitWindow(400, 200, "rl blend");
  SetWindowPosition(0, 0);
  const RenderTexture2D target = LoadRenderTexture(100, 50);
  const Shader shader = LoadShader(nullptr, rltest::Fixture("tint.fs").c_str());
  const int rgb = GetShaderLocation(shader, "rgb");
  const int alpha = GetShaderLocation(shader, "alpha");

  struct Layer {
    float rgb[3];
    float alpha;
  };
  const Layer layers[] = {{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.5f}, {{1, 0, 0}, 0.5f}};
  double texture[4] = {0, 0, 0, 0};  // what the render texture holds, 0..255
  for (const Layer &layer : layers) {
    SetShaderValue(shader, rgb, layer.rgb, UNIFORM_VEC3);
    SetShaderValue(shader, alpha, &layer.alpha, UNIFORM_FLOAT);
    ShowFrame(target, shader);
    for (int c = 0; c < 3; ++c) texture[c] = std::round(255 * layer.rgb[c] * layer.alpha + texture[c] * (1 - layer.alpha));
    texture[3] = std::round(255 * layer.alpha * layer.alpha + texture[3] * (1 - layer.alpha));

    const support::Rgb p = ShowScreen(*this, server.display()).At(200, 100);
    const double shown = texture[3] / 255;
    SCOPED_TRACE("texture " + std::to_string(texture[0]) + " " + std::to_string(texture[2]) + " alpha " +
                 std::to_string(texture[3]));
    EXPECT_TRUE(Near(p.r, static_cast<int>(std::lround(texture[0] * shown)), 2)) << int(p.r);
    EXPECT_EQ(p.g, 0);
    EXPECT_TRUE(Near(p.b, static_cast<int>(std::lround(texture[2] * shown)), 2)) << int(p.b);
  }
}

}  // namespace
