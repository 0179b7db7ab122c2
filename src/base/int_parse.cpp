/*
 * Reads a signed 32-bit integer from the start of a text: blanks, an optional sign, an optional
 * base mark ("$" for 16, "%" for 2), then digits until the first one that does not fit the base;
 * no digits gives 0.
 */
#include "base/int_parse.h"

namespace {

// The value of `c` as a digit of `base`, or -1.
int DigitValue(char16_t c, uint32_t base) {
  int value = -1;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  // A letter counts only in base 16, so "12a" reads as 12.
  return value >= 0 && static_cast<uint32_t>(value) < base ? value : -1;
}

}  // namespace

int32_t ParseInt(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= 9 && text[i] <= 13))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  uint32_t base = 10;
  if (i < text.size() && (text[i] == u'$' || text[i] == u'%')) base = text[i++] == u'$' ? 16 : 2;
  uint32_t value = 0;
  for (int digit; i < text.size() && (digit = DigitValue(text[i], base)) >= 0; ++i)
    value = value * base + static_cast<uint32_t>(digit);
  // Digits pile up modulo 2^32 and the negation is unsigned: "-$10" gives 16 negated, -16.
  return static_cast<int32_t>(negative ? 0u - value : value);
}
