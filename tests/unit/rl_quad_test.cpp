// Where a textured rectangle's corners go and which texture coordinates they get.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "quad.h"

namespace {

// One case. The source is in texels of a 4 by 2 texture, and each texture coordinate is a source
// position divided by that size, so source x from 1 to 3 gives u from 0.25 to 0.75.
struct QuadCase {
  const char *name;
  Rectangle source;  // in a 4 x 2 texture
  Rectangle dest;
  Vector2 origin;
  float rotation;
  rl::Quad expected;  // top-left, bottom-left, bottom-right, top-right
};

// Lets gtest name a failing case instead of printing its bytes.
void PrintTo(const QuadCase &c, std::ostream *os) { *os << c.name; }

class TexturedQuad : public ::testing::TestWithParam<QuadCase> {};

TEST_P(TexturedQuad, CornersAndTextureCoordinates) {
  const QuadCase &c = GetParam();
  const rl::Quad quad = rl::TexturedQuad(4, 2, c.source, c.dest, c.origin, c.rotation);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("corner " + std::to_string(i));
    EXPECT_NEAR(quad.position[i].x, c.expected.position[i].x, 1e-4);
    EXPECT_NEAR(quad.position[i].y, c.expected.position[i].y, 1e-4);
    EXPECT_FLOAT_EQ(quad.texcoord[i].x, c.expected.texcoord[i].x);
    EXPECT_FLOAT_EQ(quad.texcoord[i].y, c.expected.texcoord[i].y);
  }
}

// With no rotation, the origin is subtracted from dest's position: dest (10, 20) with origin (4,
// 2) puts the top-left at (6, 18). With 90 degrees, each corner's offset from that point turns, so
// the bottom-left offset (0, 4) becomes (-4, 0) and the corner lands at (6, 20).
INSTANTIATE_TEST_SUITE_P(
    Cases, TexturedQuad,
    ::testing::Values(
        QuadCase{"Plain", {1, 0, 2, 2}, {10, 20, 8, 4}, {0, 0}, 0,
                 {{{10, 20}, {10, 24}, {18, 24}, {18, 20}}, {{0.25f, 0}, {0.25f, 1}, {0.75f, 1}, {0.75f, 0}}}},
        // The top edge takes the source's bottom row: the render texture shows upright.
        QuadCase{"NegativeHeightFlipsVertically", {0, 0, 4, -2}, {0, 0, 8, 4}, {0, 0}, 0,
                 {{{0, 0}, {0, 4}, {8, 4}, {8, 0}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}}},
        QuadCase{"NegativeWidthFlipsHorizontally", {1, 0, -2, 1}, {0, 0, 8, 4}, {0, 0}, 0,
                 {{{0, 0}, {0, 4}, {8, 4}, {8, 0}}, {{0.75f, 0}, {0.75f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0}}}},
        QuadCase{"OriginShiftsTheRectangle", {0, 0, 4, 2}, {10, 20, 8, 4}, {4, 2}, 0,
                 {{{6, 18}, {6, 22}, {14, 22}, {14, 18}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}},
        QuadCase{"RotationTurnsAboutThePosition", {0, 0, 4, 2}, {10, 20, 8, 4}, {0, 0}, 90,
                 {{{10, 20}, {6, 20}, {6, 28}, {10, 28}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
