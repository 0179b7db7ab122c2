// The font atlas, text measuring, UTF-8 reading and the icon prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_internal.h"

namespace {

// Each atlas pixel is marked with the index of the picture that covers it, and a pixel claimed
// twice fails the test. Every picture, including the open-folder icon, must lie inside the atlas.
TEST(GuiFont, EveryGlyphLiesInsideTheAtlasWithoutOverlap) {
  const GuiFontAtlas &atlas = GuiFont();
  ASSERT_GT(atlas.height, 0);
  // Pixels are one byte each, in rows of atlas.width. The count must equal width times height, or
  // the indexing below could run out of bounds.
  ASSERT_EQ(atlas.pixels.size(), static_cast<size_t>(atlas.width) * atlas.height);
  std::vector<int> owner(atlas.pixels.size(), -1);
  std::vector<GuiGlyph> pictures(atlas.glyphs.begin(), atlas.glyphs.end());
  pictures.push_back(atlas.folderOpenIcon);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const GuiGlyph &g = pictures[i];
    ASSERT_GE(g.x, 0);
    ASSERT_GE(g.y, 0);
    ASSERT_LE(g.x + g.width, atlas.width) << i;
    ASSERT_LE(g.y + g.height, atlas.height) << i;
    for (int y = g.y; y < g.y + g.height; ++y) {
      for (int x = g.x; x < g.x + g.width; ++x) {
        int &cell = owner[static_cast<size_t>(y) * atlas.width + x];
        ASSERT_EQ(cell, -1) << "pictures " << cell << " and " << i << " overlap";
        cell = static_cast<int>(i);
      }
    }
  }
}

// Ink is the sum of a glyph's pixel values, so a rectangle holding only zeros fails. The space
// must have no width but a positive advance.
TEST(GuiFont, GlyphsHaveInkAndSitOnTheLine) {
  const GuiFontAtlas &atlas = GuiFont();
  for (char32_t c : {U'A', U'g', U'?', U'\u00e9', U'\u00ff'}) {
    const GuiGlyph &g = GuiGlyphOf(c);
    int ink = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
      for (int x = g.x; x < g.x + g.width; ++x) ink += atlas.pixels[static_cast<size_t>(y) * atlas.width + x];
    EXPECT_GT(ink, 0) << static_cast<int>(c);
    EXPECT_GT(g.advance, 0);
    EXPECT_GE(g.offsetY, 0);                                   // below the line's top
    EXPECT_LE(g.offsetY + g.height, kGuiFontPixelHeight + 1);  // within the line, give or take a pixel
  }
  EXPECT_EQ(GuiGlyphOf(U' ').width, 0);
  EXPECT_GT(GuiGlyphOf(U' ').advance, 0);
}

// Characters with no picture share the question mark's glyph, compared by address. Here that means
// DEL, the C1 controls, NUL and anything above U+00FF. '~' and U+00A0 mark the edges of the
// covered ranges.
TEST(GuiFont, CodePointsOutsideTheAtlasShowAsQuestionMark) {
  for (char32_t c : {U'\u007f', U'\u0080', U'\u009f', U'\u0100', U'\u20ac', U'\U0001f600', U'\0'})
    EXPECT_EQ(&GuiGlyphOf(c), &GuiGlyphOf(U'?')) << static_cast<int>(c);
  EXPECT_NE(&GuiGlyphOf(U'~'), &GuiGlyphOf(U'?'));
  EXPECT_NE(&GuiGlyphOf(U'\u00a0'), &GuiGlyphOf(U'?'));
}

// Each '#' in kGuiFolderOpenPattern, read row by row, must appear as 255 in the atlas, and every
// other character as 0.
TEST(GuiFont, IconPictureIsItsPattern) {
  const GuiFontAtlas &atlas = GuiFont();
  const GuiGlyph &icon = atlas.folderOpenIcon;
  ASSERT_EQ(icon.width, kGuiIconSize);
  ASSERT_EQ(icon.height, kGuiIconSize);
  for (int y = 0; y < kGuiIconSize; ++y)
    for (int x = 0; x < kGuiIconSize; ++x)
      EXPECT_EQ(atlas.pixels[static_cast<size_t>(icon.y + y) * atlas.width + icon.x + x],
                kGuiFolderOpenPattern[y * kGuiIconSize + x] == '#' ? 255 : 0);
}

// The width is the sum of the advances, scaled by TEXT_SIZE over kGuiFontPixelHeight, plus
// TEXT_SPACING once between each pair of characters. The spacing is not scaled. At double size
// with spacing 3, "AA" measures 2a + 2a + 3.
TEST(GuiText, MeasureAddsAdvancesAndSpacingBetweenCharacters) {
  const float a = GuiGlyphOf(U'A').advance;
  const float e = GuiGlyphOf(U'\u00e9').advance;
  EXPECT_EQ(GuiMeasureText(""), 0);
  EXPECT_EQ(GuiMeasureText("A"), a);
  EXPECT_EQ(GuiMeasureText("AA"), 2 * a + 1);
  EXPECT_EQ(GuiMeasureText("A\xc3\xa9"), a + e + 1);  // é in UTF-8 is one character
  EXPECT_EQ(GuiMeasureText("A\xe9"), a + e + 1);      // a lone byte is its Latin-1 character

  GuiSetStyle(DEFAULT, TEXT_SIZE, 2 * kGuiFontPixelHeight);
  GuiSetStyle(DEFAULT, TEXT_SPACING, 3);
  EXPECT_EQ(GuiMeasureText("AA"), 4 * a + 3);
  // The style table is shared between tests, so size and spacing are put back before the test
  // ends.
  GuiSetStyle(DEFAULT, TEXT_SIZE, kGuiFontPixelHeight);
  GuiSetStyle(DEFAULT, TEXT_SPACING, 1);
}

// Each call reads one code point and moves pos past it. A byte that does not begin a well-formed
// sequence is taken alone as the Latin-1 character of the same value, so reading never stalls or
// drops bytes.
TEST(GuiText, Utf8ReadingTakesWellFormedSequencesAndBytesOtherwise) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"az~", U"az~"},
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", U"\u00e9\u20ac\U0001f600"},
      {"\xe9t\xe9", U"\u00e9t\u00e9"},                    // Latin-1 bytes as typed into the text box
      {"\xc0\xaf", U"\u00c0\u00af"},                      // overlong
      {"\xe0\x80\xaf", U"\u00e0\u0080\u00af"},            // overlong
      {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},            // surrogate
      {"\xed\xbf\xbf", U"\u00ed\u00bf\u00bf"},            // the last surrogate, U+DFFF
      {"\xed\x9f\xbf\xee\x80\x80", U"\ud7ff\ue000"},      // just outside the surrogates
      {"\xf4\x90\x80\x80", U"\u00f4\u0090\u0080\u0080"},  // above U+10FFFF
      {"a\xe2\x82", U"a\u00e2\u0082"},                    // cut short at the end
      {"\xe2x\x82", U"\u00e2x\u0082"},                    // interrupted
      {"\xff\xfe", U"\u00ff\u00fe"},
  };
  for (const Case &c : cases) {
    std::u32string read;
    for (size_t pos = 0; pos < c.bytes.size();) read += GuiNextCodepoint(c.bytes, pos);
    EXPECT_EQ(read, c.expected) << testing::PrintToString(c.bytes);
  }
}

// The icon number is written as three digits with leading zeros between two '#'. A null text
// counts as empty.
TEST(GuiIcon, IconTextPrefixesTheIconNumber) {
  EXPECT_STREQ(GuiIconText(3, "Choose Shader Dir"), "#003#Choose Shader Dir");
  EXPECT_STREQ(GuiIconText(125, ""), "#125#");
  EXPECT_STREQ(GuiIconText(7, nullptr), "#007#");
}

// Only exactly three digits between '#' signs at the very start make an icon. Anything else gives
// iconId -1 and the whole text unchanged.
TEST(GuiIcon, SplitRecognisesOnlyALeadingThreeDigitPrefix) {
  struct Case {
    const char *text;
    int icon;
    const char *rest;
  };
  const Case cases[] = {
      {"#003#Choose Shader Dir", 3, "Choose Shader Dir"},
      {"#255#", 255, ""},
      {"#03#x", -1, "#03#x"},
      {"#0033#x", -1, "#0033#x"},
      {"#0a3#x", -1, "#0a3#x"},
      {"#003", -1, "#003"},
      {"x#003#", -1, "x#003#"},
      {"", -1, ""},
  };
  for (const Case &c : cases) {
    const GuiIconSplit split = GuiSplitIcon(c.text);
    EXPECT_EQ(split.iconId, c.icon) << c.text;
    EXPECT_EQ(split.text, c.rest) << c.text;
  }
}

}  // namespace
