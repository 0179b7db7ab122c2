// The rule by which the program reads a text file's bytes as text.
#pragma once

#include <string>
#include <string_view>

// EF BB BF: UTF-8; FF FE: UTF-16 little-endian; FE FF: UTF-16 big-endian; the mark is not part of
// the text. Without a mark the bytes are UTF-8 when they are well-formed (shortest forms, no
// surrogates, no U+FFFE or U+FFFF) and the last byte is below 80 hex, and the text then ends at
// the first zero byte; otherwise each byte is one character (Latin-1). Line ends stay as they are.
// Ill-formed UTF-8 after a mark gives U+FFFD per byte, and an odd last byte of UTF-16 one U+FFFD.
std::u16string DecodeText(std::string_view bytes);
