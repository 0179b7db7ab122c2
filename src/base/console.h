// Console lines on standard output and texts on standard error. Each goes straight to write(2),
// in one write up to 16,384 characters and in slices of that size beyond, with no buffering in
// between, so that our lines and the graphics layer's log keep their order.
#pragma once

#include <string_view>

// `text` in UTF-8 followed by "\r\n"; a lone surrogate, such as a byte of a file name that is no
// UTF-8 (DecodeName), shows as U+FFFD, so that the console only ever gets well-formed UTF-8. A line
// that standard output refuses is the failure "Error writing to stream".
void ConsoleLine(std::u16string_view text);

// As ConsoleLine, but a refused line only gives false: for the end of the process, where a
// failure would start a second end inside the first.
bool TryConsoleLine(std::u16string_view text);

// `text` in UTF-8 on standard error, as it stands; false when refused.
bool WriteStandardError(std::u16string_view text);
