/*
 * Converts between UTF-8 bytes and 16-bit text. DecodeUtf8Char checks one sequence; DecodeUtf8
 * walks the bytes with it, putting U+FFFD or an escape surrogate in place of each bad byte, and
 * EncodeUtf8 goes back, joining surrogate pairs and, for file names, turning escapes into their
 * bytes. BytesToText and TextToBytes map codes below 256 one to one.
 */
#include "base/utf.h"

namespace {

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The caller passes no surrogate and nothing above U+10FFFF; U+00E9 becomes C3 A9.
void AppendUtf8(std::string &bytes, char32_t code) {
  if (code < 0x80) {
    bytes += static_cast<char>(code);
  } else if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | code >> 6);
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    bytes += static_cast<char>(0xE0 | code >> 12);
    bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | code >> 18);
    bytes += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A byte that starts no well-formed sequence is U+FFFD, or with `escape` the lone surrogate
// U+DC00 + byte. Bytes below 80 hex always start a sequence, so escapes run from U+DC80 to U+DCFF.
std::u16string DecodeUtf8(std::string_view bytes, bool escape) {
  std::u16string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Utf8Char c = DecodeUtf8Char(bytes);
    const auto byte = static_cast<unsigned char>(bytes[0]);
    AppendUtf16(text, c.length ? c.code : escape ? static_cast<char32_t>(0xDC00 + byte) : U'\uFFFD');
    // A bad byte moves on by one, so the next byte is tried as a new start: E2 41 gives U+FFFD,
    // then "A".
    bytes.remove_prefix(c.length ? c.length : 1);
  }
  return text;
}

// A surrogate without its partner is U+FFFD; with `unescape`, one from U+DC80 to U+DCFF is the byte
// that DecodeUtf8 escaped. Well-formed UTF-8 never decodes to a lone surrogate, so this is exact.
std::string EncodeUtf8(std::u16string_view text, bool unescape) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsSurrogatePairAt(text, i)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (unescape && code >= 0xDC80 && code <= 0xDCFF) {
      bytes += static_cast<char>(code - 0xDC00);
      continue;
    } else if (IsSurrogate(code)) {
      code = U'\uFFFD';
    }
    AppendUtf8(bytes, code);
  }
  return bytes;
}

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view bytes) {
  if (bytes.empty()) return {0, 0};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  size_t length;
  char32_t code;
  char32_t smallest;
  // ASCII needs no further check.
  if (lead < 0x80) return {lead, 1};
  // C0 and C1 pass as leads here but always fail the shortest-form check below: C0 80 would give
  // 0.
  if (lead >= 0xC0 && lead < 0xE0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    // Continuation bytes 80 to BF and leads F5 and above start nothing.
    return {0, 0};
  }
  // A sequence cut off at the end of the bytes counts as none.
  if (bytes.size() < length) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    code = code << 6 | (next & 0x3F);
  }
  // ED A0 80 would give U+D800 and is refused; E0 80 80 gives 0, below 800 hex; F4 90 80 80 gives
  // 110000 hex, above the range.
  if (code < smallest || code > 0x10FFFF || IsSurrogate(code)) return {0, 0};
  return {code, length};
}

void AppendUtf16(std::u16string &text, char32_t code) {
  // U+1F600 less 10000 hex is F600 hex, which splits into D83D and DE00.
  if (code < 0x10000) {
    text += static_cast<char16_t>(code);
  } else {
    code -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (code >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

bool IsSurrogatePairAt(std::u16string_view text, size_t i) {
  // `i` must be below the size; the check on i + 1 comes before text[i + 1] is read.
  return text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
         text[i + 1] <= 0xDFFF;
}

std::u16string Utf8ToUtf16(std::string_view bytes) { return DecodeUtf8(bytes, false); }

std::string Utf16ToUtf8(std::u16string_view text) { return EncodeUtf8(text, false); }

std::u16string DecodeName(std::string_view bytes) { return DecodeUtf8(bytes, true); }

std::string EncodeName(std::u16string_view text) { return EncodeUtf8(text, true); }

std::u16string BytesToText(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<unsigned char>(bytes[i]);
  return text;
}

std::string TextToBytes(std::u16string_view text) {
  std::string bytes(text.size(), '\0');
  // Codes above 255 keep only their low byte: U+0141 becomes 41 hex.
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<char>(text[i] & 0xFF);
  return bytes;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t length = DecodeUtf8Char(bytes).length;
    // Empty bytes count as well-formed, since the loop never runs.
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}
