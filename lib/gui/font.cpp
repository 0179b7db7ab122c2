// The compiled-in DejaVu Sans, rasterised once with stb_truetype into a grayscale atlas, with the
// metrics for measuring; UTF-8 reading for the texts the controls draw.
#include <stb_truetype.h>

#include <cmath>
#include <string_view>

#include "gui_internal.h"

extern const std::string_view kDejaVuSans;

namespace {

constexpr int kAtlasWidth = 256;
constexpr int kGap = 1;  // between pictures, so that none bleeds into its neighbour
// An exponent below 1 raises partial coverage while 0 and 255 stay put: 64 becomes 107.
constexpr double kInkGamma = 1 / 1.6;

// The slot of a code point in the glyph table; -1 when the atlas lacks it.
int Slot(char32_t codepoint) {
  // Slots 0 to 94 hold printable ASCII and 95 to 190 hold 0xa0 to 0xff: 'A' (65) is slot 33, 0xe9
  // is slot 168. CodepointOfSlot is the inverse.
  if (codepoint >= 32 && codepoint <= 126) return static_cast<int>(codepoint - 32);
  if (codepoint >= 0xa0 && codepoint <= 0xff) return static_cast<int>(codepoint - 0xa0) + 95;
  return -1;
}

char32_t CodepointOfSlot(int slot) { return slot < 95 ? 32 + slot : 0xa0 + (slot - 95); }

// Places pictures left to right in rows across the atlas width.
struct ShelfPacker {
  int x = 0, y = 0, rowHeight = 0;
  void Place(GuiGlyph &glyph) {
    // A glyph that would pass the right edge starts a new row below the tallest picture of the
    // current one plus the gap.
    if (x + glyph.width > kAtlasWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    glyph.x = static_cast<int16_t>(x);
    glyph.y = static_cast<int16_t>(y);
    x += glyph.width + kGap;
    if (glyph.height > rowHeight) rowHeight = glyph.height;
  }
  // The last row's height without a trailing gap.
  int Height() const { return y + rowHeight; }
};

GuiFontAtlas BuildAtlas() {
  GuiFontAtlas atlas;
  const auto *data = reinterpret_cast<const unsigned char *>(kDejaVuSans.data());
  stbtt_fontinfo info;
  // When the font data cannot be read, the atlas is returned as default-constructed, without any
  // glyph metrics or pixels set here.
  if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return atlas;
  const float scale = stbtt_ScaleForPixelHeight(&info, kGuiFontPixelHeight);
  int ascent, descent, lineGap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // y0 from the bitmap box is negative above the baseline, so baseline + y0 below gives the offset
  // from the top of the line.
  const int baseline = static_cast<int>(std::lround(ascent * scale));

  // The font's glyph index per slot, kept so that the rasterising pass needs no second lookup.
  std::array<int, std::tuple_size_v<decltype(atlas.glyphs)>> fontGlyph;
  ShelfPacker packer;
  for (size_t slot = 0; slot < atlas.glyphs.size(); ++slot) {
    fontGlyph[slot] = stbtt_FindGlyphIndex(&info, static_cast<int>(CodepointOfSlot(static_cast<int>(slot))));
    int advance, leftBearing, x0, y0, x1, y1;
    stbtt_GetGlyphHMetrics(&info, fontGlyph[slot], &advance, &leftBearing);
    stbtt_GetGlyphBitmapBox(&info, fontGlyph[slot], scale, scale, &x0, &y0, &x1, &y1);
    GuiGlyph &glyph = atlas.glyphs[slot];
    glyph.width = static_cast<int16_t>(x1 - x0);
    glyph.height = static_cast<int16_t>(y1 - y0);
    glyph.offsetX = static_cast<int16_t>(x0);
    glyph.offsetY = static_cast<int16_t>(baseline + y0);
    glyph.advance = static_cast<int16_t>(std::lround(advance * scale));
    packer.Place(glyph);
  }
  // The icon shares the packer, so it lands in the same atlas after the last glyph; its pixels
  // come from the pattern, not the font.
  GuiGlyph &icon = atlas.folderOpenIcon;
  icon.width = icon.height = icon.advance = kGuiIconSize;
  packer.Place(icon);

  atlas.width = kAtlasWidth;
  atlas.height = packer.Height();
  atlas.pixels.assign(static_cast<size_t>(atlas.width) * atlas.height, 0);
  for (size_t slot = 0; slot < atlas.glyphs.size(); ++slot) {
    const GuiGlyph &glyph = atlas.glyphs[slot];
    // Empty pictures such as the space get no pixels but keep their advance.
    if (glyph.width == 0 || glyph.height == 0) continue;
    stbtt_MakeGlyphBitmap(&info, &atlas.pixels[static_cast<size_t>(glyph.y) * atlas.width + glyph.x],
                          glyph.width, glyph.height, atlas.width, scale, scale, fontGlyph[slot]);
  }
  // Raw coverage leaves the thin stems of 10 px text faint on the light controls: lift it.
  for (unsigned char &p : atlas.pixels)
    p = static_cast<unsigned char>(std::lround(255 * std::pow(p / 255.0, kInkGamma)));
  // Written after the gamma pass; only '#' cells are set, the rest stay 0 from the assign.
  for (int row = 0; row < kGuiIconSize; ++row) {
    for (int col = 0; col < kGuiIconSize; ++col) {
      if (kGuiFolderOpenPattern[row * kGuiIconSize + col] == '#')
        atlas.pixels[static_cast<size_t>(icon.y + row) * atlas.width + icon.x + col] = 255;
    }
  }
  return atlas;
}

}  // namespace

const GuiFontAtlas &GuiFont() {
  // Built on the first call only; later calls return the same atlas.
  static const GuiFontAtlas atlas = BuildAtlas();
  return atlas;
}

const GuiGlyph &GuiGlyphOf(char32_t codepoint) {
  const int slot = Slot(codepoint);
  // Code points outside both ranges are drawn and measured as '?'.
  return GuiFont().glyphs[slot >= 0 ? slot : Slot(U'?')];
}

// Needs pos < text.size(). A truncated, overlong, surrogate or out-of-range sequence returns its
// lead byte and advances by one, so a lone Latin-1 byte 0xe9 still shows as its own glyph.
char32_t GuiNextCodepoint(std::string_view text, size_t &pos) {
  const auto byte = [&](size_t i) -> char32_t { return static_cast<unsigned char>(text[i]); };
  const char32_t lead = byte(pos++);
  const int length = lead >= 0xc2 && lead <= 0xdf   ? 2
                     : lead >= 0xe0 && lead <= 0xef ? 3
                     : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                    : 1;
  if (length == 1 || pos + length - 1 > text.size()) return lead;
  // Keeps the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
  char32_t codepoint = lead & (0x7fu >> length);
  for (int i = 0; i < length - 1; ++i) {
    if ((byte(pos + i) & 0xc0) != 0x80) return lead;
    codepoint = codepoint << 6 | (byte(pos + i) & 0x3f);
  }
  // E0 80 80 decodes to 0, below 0x800, so it is rejected; C0 and C1 leads never reach here.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // below these a form is overlong
  if (codepoint < kSmallest[length] || codepoint > 0x10ffff || (codepoint >= 0xd800 && codepoint <= 0xdfff))
    return lead;
  pos += length - 1;
  return codepoint;
}

// Atlas advances are scaled to the style's text size, plus the spacing between each pair: three
// glyphs of advance 6 at scale 1 with spacing 1 give 18 + 2 = 20. Empty text gives 0.
float GuiMeasureText(std::string_view text) {
  const float scale = static_cast<float>(GuiGetStyle(DEFAULT, TEXT_SIZE)) / kGuiFontPixelHeight;
  const float spacing = static_cast<float>(GuiGetStyle(DEFAULT, TEXT_SPACING));
  float width = 0;
  int count = 0;
  for (size_t pos = 0; pos < text.size();) {
    width += GuiGlyphOf(GuiNextCodepoint(text, pos)).advance * scale;
    ++count;
  }
  return count > 0 ? width + spacing * (count - 1) : 0;
}
