#include "glyph_picture.h"

#include <cmath>

#include "gui_internal.h"

namespace guitest {

namespace {

using support::Rgb;

// Rounding moves a blended pixel by one level, about a hundredth of the way between the controls'
// text and base colours; a block of ink is off by up to the whole way.
constexpr double kTolerance = 0.05;

// How far `pixel` lies from `base` towards `ink`, 0 to 1, read in the channel where the two differ most.
double InkShare(Rgb pixel, Rgb ink, Rgb base) {
  const auto channel = [](Rgb c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; };
  const auto span = [&](int i) { return channel(ink, i) - channel(base, i); };
  int widest = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(span(i)) > std::abs(span(widest))) widest = i;
  return static_cast<double>(channel(pixel, widest) - channel(base, widest)) / span(widest);
}

bool ShowsAt(const support::Picture &p, int left, int top, const GuiGlyph &glyph, Rgb ink, Rgb base) {
  const GuiFontAtlas &atlas = GuiFont();
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const size_t texel = static_cast<size_t>(glyph.y + y) * atlas.width + glyph.x + x;
      if (std::abs(InkShare(p.At(left + x, top + y), ink, base) - atlas.pixels[texel] / 255.0) > kTolerance)
        return false;
    }
  return true;
}

bool ShowsGlyph(const support::Picture &p, const GuiGlyph &glyph, Rgb ink, Rgb base) {
  for (int top = 0; top + glyph.height <= p.height; ++top)
    for (int left = 0; left + glyph.width <= p.width; ++left)
      if (ShowsAt(p, left, top, glyph, ink, base)) return true;
  return false;
}

}  // namespace

bool ShowsGlyphs(const support::Picture &p, std::string_view text, Rgb ink, Rgb base) {
  for (size_t pos = 0; pos < text.size();)
    if (!ShowsGlyph(p, GuiGlyphOf(GuiNextCodepoint(text, pos)), ink, base)) return false;
  return true;
}

}  // namespace guitest
