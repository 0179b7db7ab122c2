#include "base/utf.h"

#include <gtest/gtest.h>

TEST(Utf8ToUtf16, DecodesAndReplacesIllFormedBytes) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // surrogate code point
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},    // the last surrogate, U+DFFF
      {"\xED\x9F\xBF", u"\uD7FF"},                // just below the surrogates
      {"\xEE\x80\x80", u"\uE000"},                // just above them
      {"\xE2\x82x", u"\uFFFD\uFFFDx"},            // cut short
      {"\xF4\x90\x80\x80", std::u16string(4, u'\uFFFD')},  // above U+10FFFF
      {"\xEF\xBF\xBF", u"\uFFFF"},
  };
  for (const auto &[bytes, text] : cases) EXPECT_EQ(Utf8ToUtf16(bytes), text) << bytes;
}

TEST(IsUtf8, HoldsOnlyWhenEveryByteBelongsToAWellFormedSequence) {
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8(std::string("a\0\xC3\xA9\xF0\x9F\x98\x80", 8)));
  EXPECT_FALSE(IsUtf8("\xC0\xAF"));    // overlong
  EXPECT_FALSE(IsUtf8("ab\xE2\x82"));  // cut short at the end
  EXPECT_FALSE(IsUtf8("\xE9t\xE9"));   // Latin-1
}

TEST(Utf16ToUtf8, EncodesPairsAndReplacesLoneSurrogates) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"\u00E9\u20AC\U0001F600", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {u"\xD800\xDC00", "\xF0\x90\x80\x80"},  // the first pair, U+10000
      {u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},  // the last pair, U+10FFFF
      {u"\xD800" u"a", "\xEF\xBF\xBD" "a"},
      {u"\xDC00", "\xEF\xBF\xBD"},
      {u"\xDFFF", "\xEF\xBF\xBD"},
      {u"\xDC00\xDC00", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a low surrogate first is no pair
      {u"\xD800\xE000", "\xEF\xBF\xBD\xEE\x80\x80"},  // U+E000 is no low surrogate
      {u"\uD7FF\uE000", "\xED\x9F\xBF\xEE\x80\x80"},  // just outside the surrogates
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto &[text, bytes] : cases)
    EXPECT_EQ(Utf16ToUtf8(text), bytes) << testing::PrintToString(bytes);
}

TEST(ByteText, OneCharacterPerByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::u16string text = BytesToText(all);
  EXPECT_EQ(text[0xE9], u'\u00E9');
  EXPECT_EQ(TextToBytes(text), all);
  EXPECT_EQ(TextToBytes(u"\u00E9\u0141\uFFFF"), "\xE9\x41\xFF");  // the low 8 bits
}

TEST(FileNames, DecodeReversiblyWithEachBadByteAsALoneSurrogate) {
  // Bytes of a name, and the text they decode to; every one encodes back to exactly its bytes.
  const std::pair<std::string, std::u16string> cases[] = {
      {"x\xFFy", u"x\xDCFFy"},
      {"caf\xE9.fs", u"caf\xDCE9.fs"},
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xF0\x9F\x98\x80\x80", u"\U0001F600\xDC80"},  // an escape right after a pair
      {"\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},         // U+DC80 itself, encoded: no escape's twin
      {"\xC0\xAF", u"\xDCC0\xDCAF"},                   // overlong
      {"\xE2\x82", u"\xDCE2\xDC82"},                   // cut short
      {"\xEF\xBF\xBD", u"\uFFFD"},                     // a real U+FFFD stays apart from any escape
  };
  for (const auto &[bytes, text] : cases) {
    EXPECT_EQ(DecodeName(bytes), text) << testing::PrintToString(bytes);
    EXPECT_EQ(EncodeName(DecodeName(bytes)), bytes) << testing::PrintToString(bytes);
  }
  // Console lines show an escape as U+FFFD; a lone surrogate that no name gives is U+FFFD too.
  EXPECT_EQ(Utf16ToUtf8(DecodeName("x\xFFy")), "x\xEF\xBF\xBDy");
  EXPECT_EQ(EncodeName(std::u16string(u"\xDC7F\xDD00\xDFFF\xD800")),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}
