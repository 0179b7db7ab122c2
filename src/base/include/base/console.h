// Standard output and standard error as plain writes. Each text goes straight to write(2), in one
// write up to 16,384 characters and in slices of that size beyond, with no buffering in between, so
// that the program's lines and the graphics layer's log keep their order. A refused write is
// reported to the caller, which decides what it means.
#pragma once

#include <string_view>

// `text` in UTF-8 followed by "\r\n"; a lone surrogate, such as a byte of a file name that is no
// UTF-8 (DecodeName), shows as U+FFFD, so that the console only ever gets well-formed UTF-8. False
// when standard output refuses it.
bool TryConsoleLine(std::u16string_view text);

// `text` in UTF-8 on standard error, as it stands; false when refused.
bool WriteStandardError(std::u16string_view text);
