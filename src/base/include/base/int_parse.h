// The program's integer parsing, for settings lines and shader time divisors.
#pragma once

#include <cstdint>
#include <string_view>

// Skips leading white space (9 to 13 and 32), takes at most one "+" or "-", then "%" and binary
// digits, "$" and hexadecimal digits of either case, or decimal digits, up to the first character
// that is no digit of the base. No digits give 0. The value wraps modulo 2^32 and is then negated
// for "-": " 12abc" 12, "-$FF" -255, "%101" 5, "1.5" 1, "x1" 0, "$ffffffff" -1.
int32_t ParseInt(std::u16string_view text);
