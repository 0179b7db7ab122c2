/*
 * Table-driven tests fix the exact behaviour of the UTF-16 text helpers: splitting on a separator,
 * taking a limited number of leading pieces, trimming, lower-casing, exact substring search and
 * decimal formatting. Each table pairs an input with its full expected output, so edge cases such
 * as empty text, an empty separator or INT32_MIN sit beside the common ones.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <climits>

// Each separator found adds one piece, so a separator at either end yields an empty piece, and an
// empty separator leaves the text whole.
TEST(Split, GivesOnePieceMoreThanSeparators) {
  struct Case {
    std::u16string text, separator;
    std::vector<std::u16string> pieces;
  };
  const Case cases[] = {
      {u"", u"\n", {u""}},
      {u"a\n", u"\n", {u"a", u""}},
      {u"\na", u"\n", {u"", u"a"}},
      {u"a\n\nb", u"\n", {u"a", u"", u"b"}},
      {u"15\r\n1", u"\n", {u"15\r", u"1"}},
      {u"x:timediv:3", u":", {u"x", u"timediv", u"3"}},
      {u"aaa", u"aa", {u"", u"a"}},  // left to right, without overlap
      {u"a\nb", u"", {u"a\nb"}},
  };
  for (const Case &c : cases) EXPECT_EQ(Split(c.text, c.separator), c.pieces);
}

// A count of 0 gives no piece at all, and a text with fewer separators than the count gives only
// as many pieces as Split would.
TEST(FirstPieces, StopsAfterTheCountOfPiecesThatSplitGives) {
  struct Case {
    std::u16string text;
    size_t count;
    std::vector<std::u16string_view> pieces;
  };
  const Case cases[] = {
      {u"1\n2\n3\n4\n5", 3, {u"1", u"2", u"3"}},
      {u"1\n2\n3\n", 3, {u"1", u"2", u"3"}},
      {u"1\n2\n", 3, {u"1", u"2", u""}},
      {u"1\n", 3, {u"1", u""}},
      {u"", 3, {u""}},
      {u"1\n2", 0, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(FirstPieces(c.text, u"\n", c.count), c.pieces) << c.count;
}

TEST(Trim, RemovesCodes32AndBelowAtBothEnds) {
  EXPECT_EQ(Trim(u" \t 30 \r"), u"30");
  EXPECT_EQ(Trim(u"\x01\x1F a b \x20"), u"a b");
  EXPECT_EQ(Trim(u" \n\t "), u"");
  EXPECT_EQ(Trim(u"!\u00A0"), u"!\u00A0");  // 33 and 160 are no blanks here
}

// U+0130 and U+212A map to ASCII letters and U+0178 to U+00FF, so the mapping is not bound to one
// block; a lone surrogate stays as it is.
TEST(LowerCase, MapsAToZAndUnicodeFromC0) {
  const std::pair<char16_t, char16_t> cases[] = {
      {u'A', u'a'},         {u'Z', u'z'},         {u'\u00C0', u'\u00E0'}, {u'\u00D7', u'\u00D7'},
      {u'\u00DE', u'\u00FE'}, {u'\u0130', u'\u0069'}, {u'\u0178', u'\u00FF'}, {u'\u212A', u'\u006B'},
      {u'\u0391', u'\u03B1'}, {u'\u00E0', u'\u00E0'}, {u'\xD801', u'\xD801'},
  };
  for (const auto &[upper, lower] : cases)
    EXPECT_EQ(LowerCase(std::u16string(1, upper)), std::u16string(1, lower)) << int(upper);
  EXPECT_EQ(LowerCase(u"/C:1234 Ab"), u"/c:1234 ab");
}

// Checks every code below U+00C0, so any mapping there other than A to Z fails this test.
TEST(LowerCase, LeavesEverythingBelowC0ButAToZ) {
  for (char16_t c = 0; c < 0xC0; ++c) {
    const char16_t expected = c >= u'A' && c <= u'Z' ? c + 32 : c;  // U+00B5 and U+00AA stay too
    EXPECT_EQ(LowerCase(std::u16string(1, c)), std::u16string(1, expected)) << int(c);
  }
}

TEST(Contains, FindsExactRuns) {
  EXPECT_TRUE(Contains(u"c:/users/cat", u"/c"));
  // Matching is case-sensitive.
  EXPECT_FALSE(Contains(u"/C", u"/c"));
  EXPECT_TRUE(Contains(u"x", u""));
}

TEST(DecimalText, WritesDigitsWithMinus) {
  EXPECT_EQ(DecimalText(0), u"0");
  EXPECT_EQ(DecimalText(-7), u"-7");
  EXPECT_EQ(DecimalText(INT32_MAX), u"2147483647");
  // INT32_MIN has no positive counterpart in 32 bits, so it is the case where negating before
  // writing the digits would overflow.
  EXPECT_EQ(DecimalText(INT32_MIN), u"-2147483648");
}
