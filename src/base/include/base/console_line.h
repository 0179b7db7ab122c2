// The program's console lines: the progress lines that must reach standard output.
#pragma once

#include <string_view>

// TryConsoleLine, where a line that standard output refuses is the failure "Error writing to stream".
void ConsoleLine(std::u16string_view text);
