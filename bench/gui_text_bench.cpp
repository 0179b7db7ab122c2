// Figures for the controls' text: the one-off cost of rasterising the font atlas, its size, and
// the cost of measuring a text as long as the settings window's folder text.
#include <chrono>
#include <cstdio>

#include "gui_internal.h"

int main() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const GuiFontAtlas &atlas = GuiFont();
  const double buildMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  std::printf("atlas: %d x %d pixels, %zu bytes, rasterised in %.2f ms\n", atlas.width, atlas.height,
              atlas.pixels.size(), buildMs);

  const char *text = "/home/someone/.local/share/lumora2/shader/with a longer name/";
  constexpr int kRounds = 200000;
  float sink = 0;
  const auto measureStart = Clock::now();
  for (int i = 0; i < kRounds; ++i) sink += GuiMeasureText(text);
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - measureStart).count() / kRounds;
  std::printf("measure: %.1f ns for %zu bytes (width %.0f px)\n", ns, std::char_traits<char>::length(text),
              sink / kRounds);
}
