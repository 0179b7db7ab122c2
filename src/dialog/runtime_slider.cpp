#include "runtime_slider.h"

#include <algorithm>
#include <cmath>
#include <limits>

float RuntimePosition(int32_t minutes) {
  // Unsigned, so that the smallest value wraps instead of overflowing.
  const auto lessOne = static_cast<int32_t>(static_cast<uint32_t>(minutes) - 1u);
  const float share = static_cast<float>(lessOne) * 0.016666668f;
  return static_cast<float>(std::pow(static_cast<double>(share), 0.33));
}

int32_t RuntimeMinutes(float position) {
  const double v = position;
  const double cube = (59 * v) * (v * v);
  if (std::isnan(cube)) return 1;
  // Exact up to 2^53, far beyond the range that the clamp keeps.
  const double minutes = std::trunc(cube) + 1;
  return static_cast<int32_t>(std::clamp(minutes, double{std::numeric_limits<int32_t>::min()},
                                         double{std::numeric_limits<int32_t>::max()}));
}
