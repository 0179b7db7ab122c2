// Icons: the "#NNN#" prefix that asks a control to draw icon NNN before its text, and the one
// picture this program uses.
#include <cstdio>
#include <string>

#include "gui_internal.h"

const std::string_view kGuiFolderOpenPattern =
    "................"
    "................"
    ".#####.........."
    "#.....#........."
    "#......#######.."
    "#.............#."
    "#......##.....#."
    "#.....####....#."
    "#....######...#."
    "#......##.....#."
    "#......##.....#."
    "#......##.....#."
    "#.............#."
    ".#############.."
    "................"
    "................";

const char *GuiIconText(int iconId, const char *text) {
  static std::string buffer;
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "#%03i#", iconId);
  buffer = prefix;
  if (text) buffer += text;
  return buffer.c_str();
}

GuiIconSplit GuiSplitIcon(std::string_view text) {
  const auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() < 5 || text[0] != '#' || !digit(1) || !digit(2) || !digit(3) || text[4] != '#')
    return {-1, text};
  return {(text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0'), text.substr(5)};
}
