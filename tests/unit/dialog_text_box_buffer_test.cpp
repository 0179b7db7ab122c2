#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/utf.h"
#include "dialog/text_box_buffer.h"

namespace {

std::string Contents(const TextBoxBuffer &buffer) { return std::string(buffer.data()); }

TEST(TextBoxBuffer, HoldsAtMost63BytesOfWholeCharacters) {
  const std::u16string a59(59, u'a'), a60(60, u'a'), a61(61, u'a'), a62(62, u'a');
  const std::string b59(59, 'a'), b60(60, 'a'), b61(61, 'a'), b62(62, 'a');
  const std::pair<std::u16string, std::string> cases[] = {
      {u"", ""},
      {std::u16string(63, u'a'), std::string(63, 'a')},
      {std::u16string(70, u'a'), std::string(63, 'a')},
      {a61 + u"\u00E9", b61 + "\xC3\xA9"},
      {a62 + u"\u00E9", b62},
      {a60 + u"\u20AC", b60 + "\xE2\x82\xAC"},
      {a61 + u"\u20AC", b61},
      {a59 + u"\U0001F600", b59 + "\xF0\x9F\x98\x80"},  // a surrogate pair is one 4-byte sequence
      {a60 + u"\U0001F600", b60},
      {std::u16string(u"a\xD800"
                      u"b"),
       "a\xEF\xBF\xBD"
       "b"},  // a lone surrogate is U+FFFD
      {std::u16string(u"/x\xDCFFy/"), "/x\xFFy/"},  // but a name's byte that is no UTF-8 is that byte
      {a62 + u"\xDCFF", b62 + "\xFF"},
  };
  for (const auto &[text, bytes] : cases) {
    TextBoxBuffer buffer;
    buffer.fill('x');
    FillTextBoxBuffer(buffer, text);
    EXPECT_EQ(Contents(buffer), bytes);
    for (size_t i = bytes.size(); i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '\0') << bytes << " at " << i;
  }
}

TEST(TextBoxBuffer, TextThatFitsReadsBackUnchanged) {
  for (const std::u16string &text : {std::u16string(), std::u16string(63, u'z'),
                                     std::u16string(u"/home/d\u00E9 \u20AC/\U0001F600/shader/"),
                                     std::u16string(u"/x\xDCFF\xDCC3y/shader/")}) {
    TextBoxBuffer buffer;
    FillTextBoxBuffer(buffer, text);
    EXPECT_EQ(ReadTextBoxBuffer(buffer, text), text) << Utf16ToUtf8(text);
  }
}

// What the box does to the buffer: bytes appended at the end (typed characters, one byte each) or
// the last byte removed (Backspace).
TEST(TextBoxBuffer, ReadsWhatTheTextBoxTypedAndRemoved) {
  struct Case {
    std::u16string before;
    std::string appended;
    bool backspace;
    std::u16string after;
  };
  const Case cases[] = {
      {u"/a", "bc", false, u"/abc"},
      {u"/a", "", true, u"/"},
      {u"d\u00E9", "\xE9", false, u"d\u00E9\u00E9"},  // a typed é is the byte E9
      {u"a", "\xC3\xA9", false, u"a\u00C3\u00A9"},    // typed Ã and ©, not é
      {u"d\u00E9", "", true, u"d"},                   // Backspace removes é whole
      {u"a\U0001F600", "", true, u"a"},
      {u"a\u20AC", "x", true, u"a\u20AC"},  // typed, then removed in one frame
      {u"\u00E9", "", true, u""},
      {u"x\xDCFF", "", true, u"x"},            // a name's byte goes as one character
      {u"a\xDCC3", "\xA9", false, u"a\xDCC3\u00A9"},  // and stays itself beside a typed byte
  };
  for (const Case &c : cases) {
    TextBoxBuffer buffer;
    FillTextBoxBuffer(buffer, c.before);
    size_t length = std::strlen(buffer.data());
    for (char typed : c.appended) buffer[length++] = typed;
    if (c.backspace) buffer[--length] = '\0';
    EXPECT_EQ(ReadTextBoxBuffer(buffer, c.before), c.after) << Utf16ToUtf8(c.before) << " + " << c.appended;
  }
}

}  // namespace
