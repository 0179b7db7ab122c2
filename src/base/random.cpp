#include "base/random.h"

#include <cmath>
#include <utility>

#include "sfmt.h"

namespace {

Sfmt generator;

}  // namespace

void SeedRandom(uint32_t seed) { SfmtSeed(generator, seed); }

double RandomUniform() { return static_cast<double>(SfmtNext64(generator) >> 11) * 0x1p-53; }

int32_t RandomInt(int32_t min, int32_t max) {
  if (max < min) std::swap(min, max);
  // 64 bits, since the width of [min, max] can exceed the 32-bit range.
  const int64_t width = static_cast<int64_t>(max) - min + 1;
  return static_cast<int32_t>(min + static_cast<int64_t>(std::floor(static_cast<double>(width) * RandomUniform())));
}
