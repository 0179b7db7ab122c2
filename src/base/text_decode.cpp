/*
 * Chooses how a file's bytes become text: by byte-order mark first, then by whether the unmarked
 * bytes pass as UTF-8, and else one character per byte.
 */
#include "base/text_decode.h"

#include "base/utf.h"

namespace {

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2 + 1);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    // The bytes 41 00 give U+0041 little-endian and U+4100 big-endian.
    text += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
  if (bytes.size() % 2 != 0) text += u'\uFFFD';
  return text;
}

// Well-formed UTF-8 holds the bytes EF BF BE and EF BF BF only as U+FFFE and U+FFFF.
bool IsTextUtf8(std::string_view bytes) {
  // A last byte of 80 hex or above, even one that ends a well-formed sequence, sends the bytes to
  // Latin-1.
  if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) >= 0x80) return false;
  return IsUtf8(bytes) && bytes.find("\xEF\xBF\xBE") == std::string_view::npos &&
         bytes.find("\xEF\xBF\xBF") == std::string_view::npos;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return Utf8ToUtf16(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  // Without a zero byte find gives npos, and substr then keeps every byte.
  if (IsTextUtf8(bytes)) return Utf8ToUtf16(bytes.substr(0, bytes.find('\0')));
  return BytesToText(bytes);
}
