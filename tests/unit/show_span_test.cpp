#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/utf.h"
#include "show/monitor_span.h"
#include "show/show.h"

namespace {

std::vector<std::string> Lines(const SpanMeasurement &measured) {
  std::vector<std::string> lines;
  for (const std::u16string &line : measured.lines) lines.push_back(Utf16ToUtf8(line));
  return lines;
}

}  // namespace

// In ScreenArea's own namespace, where the test framework looks for it.
void PrintTo(const ScreenArea &s, std::ostream *os) {
  *os << s.x << "," << s.y << "," << s.width << "," << s.height;
}

TEST(MonitorSpan, FromTheWorkAreasInListOrder) {
  struct Case {
    std::vector<ScreenArea> areas;
    std::vector<std::string> lines;
    ScreenArea span;
  };
  const Case cases[] = {
      {{{0, 0, 1920, 1040}}, {"0 1920 1040"}, {0, 0, 1920, 1040}},
      {{{48, 0, 1872, 1080}}, {"0 1872 1080"}, {0, 0, 1872, 1080}},  // starts at 0, not 48
      {{{0, 40, 1920, 1040}}, {"0 1920 1040"}, {0, 0, 1920, 1040}},
      {{{0, 0, 1920, 1040}, {1920, 0, 2560, 1440}}, {"0 1920 1040", "1 4480 1440"}, {0, 0, 4480, 1440}},
      {{{0, 0, 1920, 1040}, {-1280, 0, 1280, 1024}}, {"0 1920 1040", "1 3200 1040"}, {-1280, 0, 3200, 1040}},
      // Stacked: the widths still add up and the height is the tallest single one.
      {{{0, 0, 1920, 1040}, {0, -1080, 1920, 1080}}, {"0 1920 1040", "1 3840 1080"}, {0, -1080, 3840, 1080}},
      {{{0, 0, 1920, 1040}, {1920, 300, 1280, 1024}}, {"0 1920 1040", "1 3200 1040"}, {0, 0, 3200, 1040}},
      {{{0, 0, 0, 0}, {0, 0, 800, 600}},
       {"0 0 0", "1 800 600"},
       {0, 0, 800, 600}},  // a query that filled nothing
      {{{0, 0, INT32_MAX, 10}, {0, 0, 1, 10}},
       {"0 2147483647 10", "1 -2147483648 10"},
       {0, 0, INT32_MIN, 10}},
  };
  for (const Case &c : cases) {
    // What the span held before is replaced, except that its left and top edges take part in the minimum.
    const SpanMeasurement measured = SpanOfWorkAreas(c.areas, {0, 0, 123, 456});
    EXPECT_EQ(Lines(measured), c.lines);
    EXPECT_EQ(measured.span, c.span) << c.lines.back();
  }
}

TEST(MonitorSpan, AnotherListOrderGivesTheSameSpanAndOtherLines) {
  std::vector<ScreenArea> areas = {{0, 0, 1920, 1040}, {-1280, -200, 1280, 1024}, {1920, 0, 2560, 1440}};
  const SpanMeasurement first = SpanOfWorkAreas(areas, {0, 0, 0, 0});
  std::reverse(areas.begin(), areas.end());
  const SpanMeasurement reversed = SpanOfWorkAreas(areas, {0, 0, 0, 0});
  EXPECT_EQ(first.span, (ScreenArea{-1280, -200, 5760, 1440}));
  EXPECT_EQ(reversed.span, first.span);
  EXPECT_EQ(Lines(first), (std::vector<std::string>{"0 1920 1040", "1 3200 1040", "2 5760 1440"}));
  EXPECT_EQ(Lines(reversed), (std::vector<std::string>{"0 2560 1440", "1 3840 1440", "2 5760 1440"}));
}

TEST(MonitorSpan, NoMonitorsLeaveTheSpanAsItWas) {
  const SpanMeasurement measured = SpanOfWorkAreas({}, {-5, -6, 700, 800});
  EXPECT_EQ(Lines(measured), std::vector<std::string>{"No Monitors"});
  EXPECT_EQ(measured.span, (ScreenArea{-5, -6, 700, 800}));
}

TEST(RenderSize, TheSpanDividedAndNeverBelowOne) {
  struct Case {
    int32_t span, resDiv, size;
  };
  const Case cases[] = {
      {1920, 4, 480},   {1080, 4, 270},          {3840, 7, 548},
      {1040, 7, 148},   {1365, 1, 1365},         {1920, 0, 1920},  // a divisor below 1 counts as 1
      {1920, -3, 1920}, {1920, INT32_MIN, 1920}, {1080, 5000, 1},  // a result below 1 is 1
      {0, 4, 1},
  };
  for (const Case &c : cases) EXPECT_EQ(RenderSize(c.span, c.resDiv), c.size) << c.span << " / " << c.resDiv;
}

TEST(ChangeIsDue, OnlyWhenTheShowTimeExceedsRuntimeMinutes) {
  struct Case {
    float elapsed;
    int32_t runtime;
    bool due;
  };
  const Case cases[] = {
      {60.0f, 1, false},  // equal is not more
      {60.001f, 1, true},
      {59.9f, 1, false},
      {0.0f, 0, false},  // Runtime 0: the first pass, whose frame time is 0, changes nothing
      {0.001f, 0, true},
      {0.0f, -1, true},  // negative: every pass, the first included
      {1e9f, 60, true},
      // The product wraps in 32 bits: 35791395 x 60 is 2147483700, which wraps to -2147483596.
      {0.0f, 35791395, true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ChangeIsDue(c.elapsed, c.runtime), c.due) << c.elapsed << " " << c.runtime;
}
