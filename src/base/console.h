// Console lines on standard output and texts on standard error. Each is one write(2) of its own,
// with no buffering in between, so that our lines and the graphics layer's log keep their order.
#pragma once

#include <string_view>

// `text` in UTF-8 followed by "\r\n". A line that standard output refuses is the failure
// "Error writing to stream".
void ConsoleLine(std::u16string_view text);

// As ConsoleLine, but a refused line only gives false: for the end of the process, where a
// failure would start a second end inside the first.
bool TryConsoleLine(std::u16string_view text);

// `text` in UTF-8 on standard error, as it stands; false when refused.
bool WriteStandardError(std::u16string_view text);
