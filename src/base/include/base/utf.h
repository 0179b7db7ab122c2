// Conversions between the program's 16-bit text and byte strings: UTF-8 for the console, file
// names and the libraries; one byte per character where the program's files and the folder
// chooser ask for 8-bit text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One well-formed UTF-8 sequence at the start of `bytes`: shortest form, no surrogate code point,
// nothing above U+10FFFF. `length` is 0 when the bytes start no such sequence.
struct Utf8Char {
  char32_t code;
  size_t length;
};
Utf8Char DecodeUtf8Char(std::string_view bytes);

// True when `bytes` are well-formed sequences from first to last.
bool IsUtf8(std::string_view bytes);

// Each byte that starts no well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view bytes);

// A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

void AppendUtf16(std::u16string &text, char32_t code);

// True when a high surrogate at `i` is followed by a low one: one character in two units.
bool IsSurrogatePairAt(std::u16string_view text, size_t i);

// File-system names, reversibly: each byte that starts no well-formed sequence becomes the lone
// surrogate U+DC00 + byte (U+DC80 to U+DCFF), which EncodeName turns back into that byte, so a name
// that is not UTF-8 still names its file. Other lone surrogates encode as U+FFFD.
std::u16string DecodeName(std::string_view bytes);
std::string EncodeName(std::u16string_view text);

// Every byte is the character of the same code (Latin-1).
std::u16string BytesToText(std::string_view bytes);

// Every character becomes one byte, the low 8 bits of its code.
std::string TextToBytes(std::u16string_view text);
