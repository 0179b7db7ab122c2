// The span of the monitors' work areas, over which the show spreads its window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The span, in the desktop's screen coordinates; 0 until MeasureMonitors sets them.
inline int32_t screenX = 0;
inline int32_t screenY = 0;
inline int32_t screenW = 0;
inline int32_t screenH = 0;

// A rectangle of the desktop: a monitor's work area as the window library gives it, or the span.
struct ScreenArea {
  int32_t x, y, width, height;
  bool operator==(const ScreenArea &) const = default;
};

struct SpanMeasurement {
  ScreenArea span;
  std::vector<std::u16string> lines;  // the console lines, one per work area, or "No Monitors"
};

// Left and top: the smallest of the current edge and every work area's edge; width: the sum of the
// widths; height: the largest height. Each work area in list order gives the line "i width height"
// with the running values. No work areas leave `current` as it is.
SpanMeasurement SpanOfWorkAreas(const std::vector<ScreenArea> &areas, ScreenArea current);

// Asks the window library for the monitors' work areas, sets screenX, screenY, screenW and screenH
// from them and prints the lines. Needs only the window library running, as it is from the show's
// InitWindow on; while it is not, it reports no monitor.
void MeasureMonitors();
