// The geometry of one textured rectangle: where its corners go and which texture coordinates they get.
#pragma once

#include "rl.h"

namespace rl {

// Corners in the order top-left, bottom-left, bottom-right, top-right of the destination.
struct Quad {
  Vector2 position[4];
  Vector2 texcoord[4];
};

// The source rectangle in texels of a texture of that size, drawn over the destination rectangle,
// turned by `rotation` degrees about the destination's (x, y); `origin` is the point of the
// destination, relative to its top-left corner, that sits at (x, y). A negative source width or
// height mirrors the same source region horizontally or vertically.
Quad TexturedQuad(int textureWidth, int textureHeight, Rectangle source, Rectangle dest, Vector2 origin,
                  float rotation);

}  // namespace rl
