// Whether text of the controls shows its glyphs' own shapes: a check that fails for text drawn as
// solid blocks or from the wrong part of the font's picture, which counting inked pixels lets pass.
#pragma once

#include <string_view>

#include "x_tools.h"

namespace guitest {

// True when each glyph of `text` shows somewhere in `p` at the font's own size, pixel for pixel the
// blend of `ink` over `base` by its coverage in the font's picture.
bool ShowsGlyphs(const support::Picture &p, std::string_view text, support::Rgb ink, support::Rgb base);

}  // namespace guitest
