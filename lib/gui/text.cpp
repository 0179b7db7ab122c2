// Drawing text and icons from the font atlas, one textured rectangle per glyph on whole pixels.
#include <cmath>

#include "gui_internal.h"
#include "rl_native.h"

namespace {

// The atlas in the open window's context: loaded when the window draws its first glyph or icon,
// released with the window, and loaded again by a later window that draws text.
Texture2D atlasTexture{};

// Zeroing the handle makes the next AtlasTexture call load the atlas again for a later window.
void ReleaseAtlasTexture() {
  UnloadTexture(atlasTexture);
  atlasTexture = {};
}

Texture2D AtlasTexture() {
  if (atlasTexture.id == 0) {
    const GuiFontAtlas &atlas = GuiFont();
    // The atlas is one channel of coverage; Image takes a non-const pointer, hence the cast.
    const Image image{const_cast<unsigned char *>(atlas.pixels.data()), atlas.width, atlas.height, 1,
                      UNCOMPRESSED_GRAYSCALE};
    atlasTexture = LoadTextureFromImage(image);
    // Registered at every load, so each window that loads the atlas also releases it.
    rl::ReleaseAtCloseWindow(ReleaseAtlasTexture);
  }
  return atlasTexture;
}

void DrawGlyph(const GuiGlyph &glyph, float x, float y, float scale, Color color) {
  // A glyph with no picture, such as a space, draws nothing, but the caller still advances the
  // pen.
  if (glyph.width == 0 || glyph.height == 0) return;
  const Rectangle source{static_cast<float>(glyph.x), static_cast<float>(glyph.y),
                         static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
  // The position lands on whole pixels while the size scales: at TEXT_SIZE 20 the scale is 2 and a
  // 6-wide glyph is drawn 12 wide.
  const Rectangle dest{std::round(x + glyph.offsetX * scale), std::round(y + glyph.offsetY * scale),
                       glyph.width * scale, glyph.height * scale};
  DrawTexturePro(AtlasTexture(), source, dest, Vector2{0, 0}, 0, color);
}

}  // namespace

void GuiDrawText(std::string_view text, Vector2 position, Color color, float maxWidth) {
  // The atlas is rasterised at 10 pixels, so the default TEXT_SIZE of 10 draws at scale 1.
  const float scale = static_cast<float>(GuiGetStyle(DEFAULT, TEXT_SIZE)) / kGuiFontPixelHeight;
  const float spacing = static_cast<float>(GuiGetStyle(DEFAULT, TEXT_SPACING));
  const float left = std::round(position.x);
  const float top = std::round(position.y);
  float pen = left;
  for (size_t pos = 0; pos < text.size();) {
    const GuiGlyph &glyph = GuiGlyphOf(GuiNextCodepoint(text, pos));
    // The first glyph whose right edge passes the limit ends the text; no later, narrower glyph is
    // tried.
    if (pen + (glyph.offsetX + glyph.width) * scale > left + maxWidth) break;
    DrawGlyph(glyph, pen, top, scale, color);
    // Spacing is in pixels and is not scaled with the glyphs.
    pen += glyph.advance * scale + spacing;
  }
}

int GuiTextTop(Rectangle bounds, int borderWidth) {
  const int y = static_cast<int>(bounds.y) + borderWidth;
  const int height = static_cast<int>(bounds.height) - 2 * borderWidth;
  // With y = 10, height 30 and border 1: 11 + 14 - 5 + 0 = 20; height 31 gives 11 + 14 - 5 + 1 =
  // 21.
  return y + height / 2 - GuiGetStyle(DEFAULT, TEXT_SIZE) / 2 + height % 2;
}

void GuiDrawControlText(int control, Rectangle bounds, const char *text, int alignment, Color color) {
  if (!text || !*text) return;
  const auto [iconId, label] = GuiSplitIcon(text);
  // Only the folder icon is drawn; another prefix is still stripped from the label.
  const bool hasIcon = iconId == kGuiIconFolderOpen;
  const int border = GuiGetStyle(control, BORDER_WIDTH);
  const auto inset = static_cast<float>(border + GuiGetStyle(control, TEXT_PADDING));
  const Rectangle inner{bounds.x + inset, bounds.y, bounds.width - 2 * inset, bounds.height};
  // The gap after the icon is counted only when a label follows it.
  const float iconWidth = hasIcon ? kGuiIconSize + (label.empty() ? 0 : kGuiIconTextPadding) : 0;
  const float width = iconWidth + GuiMeasureText(label);

  float x = inner.x;
  if (alignment == GUI_TEXT_ALIGN_CENTER) x = inner.x + (inner.width - width) / 2;
  if (alignment == GUI_TEXT_ALIGN_RIGHT) x = inner.x + inner.width - width;
  x = std::round(x);
  if (hasIcon) {
    const GuiGlyph &icon = GuiFont().folderOpenIcon;
    // The icon stays at scale 1 whatever the text size, centred in the whole bounds, border
    // included.
    DrawGlyph(icon, x, std::floor(bounds.y + (bounds.height - kGuiIconSize) / 2), 1, color);
  }
  // The width left runs from the pen to the inner box's right edge, so the text is cut at the
  // padding, not the outer bounds.
  GuiDrawText(label, Vector2{x + iconWidth, static_cast<float>(GuiTextTop(bounds, border))}, color,
              inner.x + inner.width - (x + iconWidth));
}
