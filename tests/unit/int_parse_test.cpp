/*
 * Checks ParseInt on UTF-16 text. It skips leading blanks, takes an optional sign, then an
 * optional $ for hex or % for binary, and reads digits up to the first one that does not fit. The
 * result wraps modulo 2^32, so "2147483648" gives INT32_MIN and "4294967297" gives 1. It gives 0
 * when no digit follows directly.
 */
#include "base/int_parse.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/utf.h"

TEST(ParseInt, FollowsTheRule) {
  const std::pair<std::u16string, int32_t> cases[] = {
      {u" 12abc", 12},     {u"-$FF", -255},       {u"%101", 5},          {u"1.5", 1},
      {u"x1", 0},          {u"", 0},              {u"$", 0},             {u"+7", 7},
      {u"$ffffffff", -1},  {u"$fF", 255},         {u"-%11", -3},         {u"%102", 2},
      {u"%2", 0},          {u"\t\n\v\f\r 42", 42}, {u"\x0E" u"7", 0},    {u"   ", 0},
      {u"- 5", 0},         {u"--5", 0},           {u"+-5", 0},           {u"12 34", 12},
      {u"0x10", 0},        {u"$-1", 0},           {u"\u0663", 0},        {u"\uFF11", 0},
      {u"2147483647", INT32_MAX}, {u"2147483648", INT32_MIN}, {u"-2147483648", INT32_MIN},
      {u"4294967296", 0},  {u"4294967297", 1},    {u"$100000001", 1},    {u"-0", 0},
  };
  for (const auto &[text, value] : cases)
    EXPECT_EQ(ParseInt(text), value) << Utf16ToUtf8(text);
}
