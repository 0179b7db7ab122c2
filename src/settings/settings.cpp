#include "settings/settings.h"

#include <vector>

#include "base/builtin_files.h"
#include "base/console_line.h"
#include "base/files.h"
#include "base/int_parse.h"
#include "base/program_folder.h"
#include "base/text.h"
#include "base/text_decode.h"
#include "base/text_file.h"
#include "settings/shader_dir.h"

namespace {

std::u16string SettingsPath() { return ProgramFolder() + u"/" + std::u16string(kSettingsFileName); }

// Line `index` of the settings, trimmed and parsed. A text too short to hold it takes the same line
// of the built-in default text instead, so a short file keeps the defaults for what it leaves out.
int32_t LineValue(const std::vector<std::u16string_view> &lines,
                  const std::vector<std::u16string_view> &defaults, size_t index) {
  if (index < lines.size()) return ParseInt(Trim(lines[index]));
  return index < defaults.size() ? ParseInt(Trim(defaults[index])) : 0;
}

}  // namespace

void LoadSettings() {
  ConsoleLine(u"Load..");
  const std::u16string defaultText = DecodeText(BuiltinFile(kSettingsFileName));
  const std::u16string file = SettingsPath();
  std::u16string text;
  if (WhatPathNames(file) != PathKind::Nothing) {
    text = ReadTextFile(file);
  } else {
    text = defaultText;
    ConsoleLine(u"Loading incbin");
  }
  // Only the lines that are read: a text of millions of lines needs no piece for each.
  const std::vector<std::u16string_view> lines = FirstPieces(text, u"\n", 3);
  const std::vector<std::u16string_view> defaults = FirstPieces(defaultText, u"\n", 3);
  tSettings::fps = LineValue(lines, defaults, 0);
  tSettings::Runtime = LineValue(lines, defaults, 1);
  tSettings::ResDiv = LineValue(lines, defaults, 2);
  tSettings::path = shaderDir;
  ConsoleLine(text);
}

void SaveSettings() {
  WriteTextFile(SettingsPath(), DecimalText(tSettings::fps) + u"\n" + DecimalText(tSettings::Runtime) +
                                    u"\n" + DecimalText(tSettings::ResDiv) + u"\n" + tSettings::path);
}
