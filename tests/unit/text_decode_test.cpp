#include "base/text_decode.h"

#include <gtest/gtest.h>


TEST(DecodeText, ChoosesTheEncodingByMarkOrContent) {
  using namespace std::string_literals;
  const std::pair<std::string, std::u16string> cases[] = {
      {"", u""},
      {"15\r\n1", u"15\r\n1"},  // line ends stay
      // Marks, which are not part of the text.
      {"\xEF\xBB\xBF" "15\n", u"15\n"},
      {"\xEF\xBB\xBF" "a\0b\xC3\xA9"s, u"a\0b\u00E9"s},  // with a mark, a zero byte is a character
      {"\xEF\xBB\xBF\xC3", u"\uFFFD"},
      {"\xFF\xFE" "1\0" "5\0"s, u"15"},
      {"\xFE\xFF" "\0" "1\0" "5"s, u"15"},
      {"\xFF\xFE" "\x3D\xD8\x00\xDE"s, u"\U0001F600"},
      {"\xFF\xFE" "1\0" "5"s, u"1\uFFFD"},  // odd last byte
      {"\xFF\xFE", u""},
      // No mark: well-formed UTF-8 ending below 80 hex.
      {"caf\xC3\xA9!", u"caf\u00E9!"},
      {"\xEF\xBF\xBD\xF0\x9F\x98\x80!", u"\uFFFD\U0001F600!"},
      {"ab\0cd"s, u"ab"},  // ends at the first zero byte
      {"\xED\x9F\xBF\xEE\x80\x80!", u"\uD7FF\uE000!"},  // just outside the surrogates
      // Otherwise one character per byte.
      {"caf\xC3\xA9", u"caf\u00C3\u00A9"},     // last byte not below 80 hex
      {"\xC3\x80", u"\u00C3\u0080"},           // last byte exactly 80 hex
      {"\xC0\xAF!", u"\u00C0\u00AF!"},         // overlong
      {"\xE0\x80\xAF!", u"\u00E0\u0080\u00AF!"},  // overlong, 3 bytes
      {"\xED\xA0\x80!", u"\u00ED\u00A0\u0080!"},  // surrogate
      {"\xED\xBF\xBF!", u"\u00ED\u00BF\u00BF!"},  // the last surrogate, U+DFFF
      {"\xEF\xBF\xBE!", u"\u00EF\u00BF\u00BE!"},  // U+FFFE
      {"\xEF\xBF\xBF!", u"\u00EF\u00BF\u00BF!"},  // U+FFFF
      {"\xF4\x90\x80\x80!", u"\u00F4\u0090\u0080\u0080!"},  // above U+10FFFF
      {"\xE9\0x"s, u"\u00E9\0x"s},              // zero bytes stay in Latin-1
      {"\xEF\xBB", u"\u00EF\u00BB"},            // a mark cut short
      {"\xFF", u"\u00FF"},
  };
  for (const auto &[bytes, text] : cases) EXPECT_EQ(DecodeText(bytes), text) << testing::PrintToString(bytes);
}
