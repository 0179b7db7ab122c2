/*
 * Helpers on 16-bit text: splitting at a separator, trimming blanks, lowercasing, searching and
 * decimal formatting. Split copies every piece that FirstPieces cuts; LowerCase maps ASCII itself
 * and leaves codes from C0 hex on to ICU's simple mapping.
 */
#include "base/text.h"

#include <unicode/uchar.h>

#include <cstdint>

std::vector<std::u16string_view> FirstPieces(std::u16string_view text, std::u16string_view separator,
                                             size_t count) {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  if (!separator.empty()) {
    // Stops after `count` pieces and drops the rest: "a,b,c" with count 2 gives "a" and "b".
    for (size_t at = text.find(separator); at != std::u16string_view::npos && pieces.size() < count;
         at = text.find(separator, start)) {
      pieces.push_back(text.substr(start, at - start));
      start = at + separator.size();
    }
  }
  // The part after the last separator; an empty separator gives the whole text as one piece, and
  // "a," gives "a" and "".
  if (pieces.size() < count) pieces.push_back(text.substr(start));
  return pieces;
}

std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator) {
  const std::vector<std::u16string_view> pieces = FirstPieces(text, separator, SIZE_MAX);
  return {pieces.begin(), pieces.end()};
}

std::u16string Trim(std::u16string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  return std::u16string(text.substr(begin, end - begin));
}

std::u16string LowerCase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t &c : lower) {
    if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c + (u'a' - u'A'));
    } else if (c >= 0xC0) {
      // The simple mapping of a character of the Basic Multilingual Plane stays in it; a lone
      // surrogate maps to itself.
      c = static_cast<char16_t>(u_tolower(c));
    }
  }
  return lower;
}

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

std::u16string DecimalText(int32_t value) {
  // The magnitude in 32 unsigned bits, so that the smallest value needs no special case.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  // Digits are stored least significant first and read back in reverse: -405 stores 5, 0, 4.
  char16_t digits[11];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::u16string text = value < 0 ? u"-" : u"";
  while (count > 0) text += digits[--count];
  return text;
}
