// The folder text's passage through the text box, which edits a zero-terminated buffer of 64 bytes
// in every frame.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kTextBoxBufferSize = 64;
using TextBoxBuffer = std::array<char, kTextBoxBufferSize>;

// Zero bytes, then `text` as UTF-8, stopping before the first character whose bytes would leave no
// room for the terminating zero: at most 63 bytes, whole characters only. A surrogate pair becomes
// one 4-byte sequence; U+DC80 to U+DCFF, a file name's byte that is no UTF-8, becomes that byte, so
// such a folder is saved as it is named; another lone surrogate becomes U+FFFD.
void FillTextBoxBuffer(TextBoxBuffer &buffer, std::u16string_view text);

// The text in `buffer`, up to its first zero byte, after the text box has edited what
// FillTextBoxBuffer wrote there from `filledFrom`. The box only removes bytes at the end and appends
// each typed character as one byte of its code (at most 254), so the buffer still starts with the
// bytes of whole characters of `filledFrom`: those come back as they were, a character whose last
// bytes Backspace removed goes whole, and every byte after them is a typed character. ASCII reads
// back exactly as plain UTF-8 decoding would read it.
std::u16string ReadTextBoxBuffer(const TextBoxBuffer &buffer, std::u16string_view filledFrom);
