// The hover test of the settings window.
#pragma once

#include <cstdint>

// True when rx <= px <= rx + rw and ry <= py <= ry + rh: all four edges count as inside. The sums
// are taken in 64 bits, so a rectangle at the end of the 32-bit range does not wrap.
bool InRect(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t rw, int32_t rh);
