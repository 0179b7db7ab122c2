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

// A monitor's work area as the window library gives it.
struct WorkArea {
  int32_t x, y, width, height;
};

struct Span {
  int32_t x, y, width, height;
  bool operator==(const Span &) const = default;
};

struct SpanMeasurement {
  Span span;
  std::vector<std::u16string> lines;  // the console lines, one per work area, or "No Monitors"
};

// Left and top: the smallest of the current edge and every work area's edge; width: the sum of the
// widths; height: the largest height. Each work area in list order gives the line "i width height"
// with the running values. No work areas leave `current` as it is.
SpanMeasurement SpanOfWorkAreas(const std::vector<WorkArea> &areas, Span current);

// Asks the window library for the monitors' work areas, sets screenX, screenY, screenW and screenH
// from them and prints the lines. Needs the show's window open: without it there is no monitor.
void MeasureMonitors();
