#include <algorithm>

#include "batch.h"
#include "quad.h"
#include "rl.h"

void DrawRectangle(int posX, int posY, int width, int height, Color color) {
  DrawRectangleRec({static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(width),
                    static_cast<float>(height)},
                   color);
}

void DrawRectangleRec(Rectangle rec, Color color) {
  rl::BatchSetTexture(rl::BatchWhiteTexture());
  rl::BatchQuad(rl::TexturedQuad(1, 1, {0, 0, 1, 1}, rec, {0, 0}, 0), color);
}

// Four strips that do not overlap, so that a translucent colour blends once everywhere; a line as
// thick as half the smaller side fills the rectangle.
void DrawRectangleLinesEx(Rectangle rec, int lineThick, Color color) {
  if (lineThick <= 0) return;
  const float t = std::min(static_cast<float>(lineThick), std::min(rec.width, rec.height) / 2);
  DrawRectangleRec({rec.x, rec.y, rec.width, t}, color);
  DrawRectangleRec({rec.x, rec.y + rec.height - t, rec.width, t}, color);
  const float side = rec.height - 2 * t;
  if (side <= 0) return;
  DrawRectangleRec({rec.x, rec.y + t, t, side}, color);
  DrawRectangleRec({rec.x + rec.width - t, rec.y + t, t, side}, color);
}
