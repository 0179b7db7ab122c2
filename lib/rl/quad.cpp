/*
 * Turns a source rectangle in texels and a destination rectangle into one quad: texture
 * coordinates scaled to 0..1, and corners placed relative to the origin, rotated, then moved to
 * the destination's (x, y).
 */
#include "quad.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace rl {

Quad TexturedQuad(int textureWidth, int textureHeight, Rectangle source, Rectangle dest, Vector2 origin,
                  float rotation) {
  const float width = static_cast<float>(textureWidth);
  const float height = static_cast<float>(textureHeight);
  // For a texture 64 wide with source x 16 and width 32, left is 0.25 and right 0.75; a width of
  // -32 covers the same span, and the swap below gives left 0.75 and right 0.25, mirroring it.
  float left = source.x / width;
  float right = (source.x + std::fabs(source.width)) / width;
  float top = source.y / height;
  float bottom = (source.y + std::fabs(source.height)) / height;
  if (source.width < 0) std::swap(left, right);
  if (source.height < 0) std::swap(top, bottom);

  const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Corners are measured from the origin so that the rotation turns them about it; an origin of
  // half the width and height spins the quad about its centre.
  const Vector2 corners[4] = {{-origin.x, -origin.y},
                              {-origin.x, dest.height - origin.y},
                              {dest.width - origin.x, dest.height - origin.y},
                              {dest.width - origin.x, -origin.y}};
  Quad quad{{}, {{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
  // This is the usual rotation, with y pointing down; at 90 degrees c is 0 and s is 1, so the
  // corner (10, 0) lands at (dest.x, dest.y + 10).
  for (int i = 0; i < 4; ++i)
    quad.position[i] = {dest.x + corners[i].x * c - corners[i].y * s, dest.y + corners[i].x * s + corners[i].y * c};
  return quad;
}

}  // namespace rl
