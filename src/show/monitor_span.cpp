/*
 * Measures the desktop span over the monitors' work areas. MeasureMonitors gathers each work area
 * from GLFW. SpanOfWorkAreas folds them into one rectangle, with a console line per area. The
 * result replaces the screen globals, which serve as the starting values.
 */
#include "monitor_span.h"

#define GLFW_INCLUDE_NONE  // the monitor calls only, no GL header
#include <GLFW/glfw3.h>

#include <algorithm>

#include "base/console_line.h"
#include "base/text.h"

SpanMeasurement SpanOfWorkAreas(const std::vector<ScreenArea> &areas, ScreenArea current) {
  if (areas.empty()) return {current, {u"No Monitors"}};
  // Width and height start at 0 and the edges at the current values. With a current left of 0 and
  // work areas at 1920 and -1280, the left becomes -1280; widths 1920 and 1280 add up to 3200.
  SpanMeasurement result = {{current.x, current.y, 0, 0}, {}};
  ScreenArea &span = result.span;
  for (size_t i = 0; i < areas.size(); ++i) {
    const ScreenArea &area = areas[i];
    span.x = std::min(span.x, area.x);
    span.y = std::min(span.y, area.y);
    // 32-bit addition that wraps rather than overflows.
    span.width = static_cast<int32_t>(static_cast<uint32_t>(span.width) + static_cast<uint32_t>(area.width));
    span.height = std::max(span.height, area.height);
    result.lines.push_back(DecimalText(static_cast<int32_t>(i)) + u" " + DecimalText(span.width) + u" " +
                           DecimalText(span.height));
  }
  return result;
}

void MeasureMonitors() {
  int count = 0;
  GLFWmonitor **monitors = glfwGetMonitors(&count);
  std::vector<ScreenArea> areas;
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0, width = 0, height = 0;  // a value that the query leaves unset counts as 0
    glfwGetMonitorWorkarea(monitors[i], &x, &y, &width, &height);
    areas.push_back({x, y, width, height});
  }
  // The current span goes in so that a list with no monitors leaves the globals as they were.
  const SpanMeasurement measured = SpanOfWorkAreas(areas, {screenX, screenY, screenW, screenH});
  screenX = measured.span.x;
  screenY = measured.span.y;
  screenW = measured.span.width;
  screenH = measured.span.height;
  for (const std::u16string &line : measured.lines) ConsoleLine(line);
}
