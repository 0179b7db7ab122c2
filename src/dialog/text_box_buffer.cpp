#include "text_box_buffer.h"

#include <algorithm>
#include <cstring>

#include "base/utf.h"

namespace {

bool IsPairAt(std::u16string_view text, size_t i) {
  return text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
         text[i + 1] <= 0xDFFF;
}

}  // namespace

size_t FillTextBoxBuffer(TextBoxBuffer &buffer, std::u16string_view text) {
  buffer.fill('\0');
  size_t filled = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t units = IsPairAt(text, i) ? 2 : 1;
    const std::string bytes = Utf16ToUtf8(text.substr(i, units));
    if (filled + bytes.size() >= buffer.size()) break;
    bytes.copy(buffer.data() + filled, bytes.size());
    filled += bytes.size();
    i += units;
  }
  return filled;
}

std::u16string ReadTextBoxBuffer(const TextBoxBuffer &buffer, size_t filled) {
  const std::string_view bytes(buffer.data(), strnlen(buffer.data(), buffer.size()));
  const size_t written = std::min(filled, bytes.size());
  std::string_view kept = bytes.substr(0, written);
  std::u16string text;
  while (!kept.empty()) {
    const Utf8Char c = DecodeUtf8Char(kept);
    if (c.length == 0) break;  // the rest of a character that Backspace has cut
    AppendUtf16(text, c.code);
    kept.remove_prefix(c.length);
  }
  return text + BytesToText(bytes.substr(written));
}
