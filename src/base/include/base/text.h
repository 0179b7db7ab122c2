// The program's 16-bit text: splitting, trimming, lower-casing, searching and decimal numbers.
// Lengths, comparisons and searches work on 16-bit characters, exactly and case-sensitively.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pieces between the occurrences of `separator`, found left to right without overlap: always
// one piece more than there are occurrences, so "" gives one empty piece and "a\n" gives "a" and "".
// An empty separator occurs nowhere.
std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator);

// The first `count` pieces that Split gives (all of them when there are fewer), as views into `text`:
// for a long text of which only the start matters.
std::vector<std::u16string_view> FirstPieces(std::u16string_view text, std::u16string_view separator,
                                             size_t count);

// `text` without the characters of code 32 and below at both ends.
std::u16string Trim(std::u16string_view text);

// A to Z, and from U+00C0 upward the Unicode simple lower-case mapping; everything below U+00C0
// other than A to Z (128 to 191 included) stays as it is.
std::u16string LowerCase(std::u16string_view text);

bool Contains(std::u16string_view text, std::u16string_view part);

// Plain decimal digits, with "-" in front of a negative number.
std::u16string DecimalText(int32_t value);
