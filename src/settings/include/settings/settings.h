// The settings record and the settings file "lumorasettings.dat" in the program folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Process-wide settings; the record itself is never instantiated.
struct tSettings {
  static inline int32_t fps = 0;      // frames per second of the show
  static inline int32_t Runtime = 0;  // minutes per shader
  static inline int32_t ResDiv = 0;   // divisor of the render size
  static inline std::u16string path;  // shader folder as the settings window shows and saves it

  tSettings() = default;  // New: an empty record, nothing more
  static int32_t Validate() { return 1; }
};

constexpr std::u16string_view kSettingsFileName = u"lumorasettings.dat";

// The built-in default settings text (resources/lumorasettings.dat), compiled into the program.
extern const std::string_view defaultSettingsText;

// Reads fps, Runtime and ResDiv from the first three lines of the settings file, or of the built-in
// file of that name when the file does not exist, sets path to shaderDir, and prints what it read.
void LoadSettings();

// Writes the four values to the settings file as four lines, one byte per character.
void SaveSettings();
