// What the settings window's controls draw with: rectangles, outlines, faded colours and grayscale
// textures (white with the byte as alpha) under a tint.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rl_display.h"
#include "x_tools.h"

namespace {

using rltest::DisplayTest;

bool Near(support::Rgb actual, support::Rgb expected) {
  return std::abs(actual.r - expected.r) <= 2 && std::abs(actual.g - expected.g) <= 2 &&
         std::abs(actual.b - expected.b) <= 2;
}

TEST_F(DisplayTest, ShapesFadedColoursAndGrayscaleTextures) {
  InitWindow(400, 100, "rl drawing");
  SetWindowPosition(0, 0);
  unsigned char coverage[2] = {255, 0};
  const Texture2D gray = LoadTextureFromImage({coverage, 2, 1, 1, UNCOMPRESSED_GRAYSCALE});
  const Color red = GetColor(static_cast<int>(0xFF0000FFu));
  const support::Rgb background{10, 20, 30}, redRgb{255, 0, 0}, green{0, 255, 0};

  BeginDrawing();
  ClearBackground({10, 20, 30, 255});
  DrawRectangle(10, 10, 40, 30, red);
  DrawRectangleLinesEx({100, 10, 60, 40}, 3, {0, 255, 0, 255});
  DrawRectangleRec({200, 10, 20, 20}, Fade({0, 0, 255, 255}, 0.5f));
  DrawTexturePro(gray, {0, 0, 2, 1}, {250, 10, 40, 20}, {0, 0}, 0, red);
  EndDrawing();
  rltest::SyncWithServer();
  const support::Picture p = support::Screenshot(server.display());

  struct Spot {
    int x, y;
    support::Rgb colour;
  };
  const Spot spots[] = {
      {10, 10, redRgb},     {49, 39, redRgb},     {50, 25, background},  // the rectangle and past its edge
      {101, 11, green},     {130, 12, green},     {130, 13, background},  // outline: top strip 3 thick
      {102, 30, green},     {103, 30, background}, {157, 30, green},       // left and right strips
      {130, 47, green},     {130, 46, background}, {159, 49, green},       // bottom strip
      {210, 20, {5, 10, 142}},                                               // half blue over the background
      {255, 15, redRgb},    {285, 15, background},                           // coverage 255, then 0
  };
  for (const Spot &s : spots)
    EXPECT_TRUE(Near(p.At(s.x, s.y), s.colour))
        << "(" << s.x << ", " << s.y << ") is " << int(p.At(s.x, s.y).r) << " " << int(p.At(s.x, s.y).g) << " "
        << int(p.At(s.x, s.y).b);
  UnloadTexture(gray);
}

}  // namespace
