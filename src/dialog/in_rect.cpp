/*
 * Tests whether a point lies in a rectangle, edges included.
 */
#include "in_rect.h"

bool InRect(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t rw, int32_t rh) {
  return rx <= px && int64_t{px} <= int64_t{rx} + rw && ry <= py && int64_t{py} <= int64_t{ry} + rh;
}
