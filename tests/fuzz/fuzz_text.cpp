// Any bytes as a text file: decode, split into lines and fields, trim, lower-case and parse, and
// check what must hold for every input. Sanitizers catch the rest.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/int_parse.h"
#include "base/text.h"
#include "base/text_decode.h"
#include "base/utf.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// Splitting loses nothing and gives one piece more than separators.
void CheckSplit(std::u16string_view text, std::u16string_view separator) {
  const std::vector<std::u16string> pieces = Split(text, separator);
  std::u16string joined;
  size_t separators = 0;
  for (size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, at + separator.size()))
    ++separators;
  for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? std::u16string(separator) : u"") + pieces[i];
  Check(joined == text);
  Check(pieces.size() == separators + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  const std::u16string text = DecodeText(bytes);
  Check(text.size() <= size);
  CheckSplit(text, u"\n");

  for (const std::u16string &line : Split(text, u"\n")) {
    const std::u16string trimmed = Trim(line);
    Check(trimmed.empty() || (trimmed.front() > u' ' && trimmed.back() > u' '));
    ParseInt(trimmed);
    Check(LowerCase(line).size() == line.size());
    for (const std::u16string &field : Split(line, u":")) ParseInt(field);
  }

  // Well-formed text survives the trip through UTF-8 unchanged.
  const std::u16string utf8Text = Utf8ToUtf16(bytes);
  Check(Utf8ToUtf16(Utf16ToUtf8(utf8Text)) == utf8Text);
  CheckSplit(utf8Text, u"ab");

  // Any bytes as a file name come back exactly, and only bytes that are no UTF-8 change.
  const std::u16string name = DecodeName(bytes);
  Check(EncodeName(name) == bytes);
  Check(IsUtf8(bytes) == (name == utf8Text));

  // The first pieces are those that Split gives.
  const std::vector<std::u16string_view> first = FirstPieces(text, u"\n", 3);
  const std::vector<std::u16string> all = Split(text, u"\n");
  Check(first.size() == std::min<size_t>(3, all.size()));
  for (size_t i = 0; i < first.size(); ++i) Check(first[i] == all[i]);
  return 0;
}
