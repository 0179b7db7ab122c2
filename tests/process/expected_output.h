// What a run prints that loads the built-in default settings and ends without a window.
#pragma once

#include <string_view>

inline constexpr std::string_view kDefaultOutput =
    "Load..\r\nLoading incbin\r\n15\n1\n4\n/usr/share/lumora2/shader/\r\nHere!\r\n";
