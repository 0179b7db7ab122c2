/*
 * Checks LoadSettings and SaveSettings against a fresh program folder in each test. LoadSettings
 * reads fps, Runtime and ResDiv from the first three lines of the settings file, taking any
 * missing line from the registered built-in text. It also sets tSettings::path to the shader
 * folder under the program folder. SetUp registers the built-in file and sets the folder before
 * any load, and zeroes the globals so no test sees another's values.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/builtin_files.h"
#include "base/program_folder.h"
#include "settings/shader_dir.h"
#include "temp_folder_text.h"

namespace {

// A program folder of the test's own, with start-up's state as Main leaves it before loading.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterBuiltinFile(kSettingsFileName, defaultSettingsText);
    SetProgramFolder(folder.Text());
    shaderDir = folder.Text() + u"/shader/";
    tSettings::fps = tSettings::Runtime = tSettings::ResDiv = 0;
    tSettings::path.clear();
  }
  TempFolder folder;
};

struct Loaded {
  int32_t fps, Runtime, ResDiv;
  bool operator==(const Loaded &) const = default;
};

void PrintTo(const Loaded &l, std::ostream *os) { *os << l.fps << "," << l.Runtime << "," << l.ResDiv; }

Loaded Current() { return {tSettings::fps, tSettings::Runtime, tSettings::ResDiv}; }

}  // namespace

TEST_F(SettingsTest, WithoutAFileLoadsTheBuiltInDefaults) {
  LoadSettings();
  EXPECT_EQ(Current(), (Loaded{15, 1, 4}));
  EXPECT_EQ(tSettings::path, shaderDir);
  EXPECT_FALSE(std::filesystem::exists((folder / "lumorasettings.dat")));
}

// Each text is written raw, then loaded. Byte-order marks select UTF-8, UTF-16LE or UTF-16BE, CR
// LF and blanks around numbers are ignored, and digits stop at the first other character. A line
// that is present but has no digits gives 0. An empty file reads as one empty line, so only fps
// becomes 0.
TEST_F(SettingsTest, LoadsTheFirstThreeLinesOfTheFile) {
  using namespace std::string_literals;
  const std::pair<std::string, Loaded> cases[] = {
      {"30\n5\n2\n/other/folder/", {30, 5, 2}},
      {"30\r\n5\r\n2\r\n", {30, 5, 2}},
      {" \t30 \t\n\t5\n  2  ", {30, 5, 2}},
      {"\xEF\xBB\xBF" "30\n5\n2", {30, 5, 2}},
      {"\xFF\xFE" "3\0" "0\0" "\n\0" "5\0" "\n\0" "2\0"s, {30, 5, 2}},
      {"\xFE\xFF" "\0" "3\0" "0\0" "\n\0" "5\0" "\n\0" "2"s, {30, 5, 2}},
      {"30 fps\n5min\n2x", {30, 5, 2}},
      {"-30\n-5\n-2", {-30, -5, -2}},
      {"$1E\n%101\n+2", {30, 5, 2}},
      {"30\n5\n2\n/x\n99\n98", {30, 5, 2}},
      {"30\n5\n2\n/caf\xE9", {30, 5, 2}},  // Latin-1
      {"abc\n\n \t", {0, 0, 0}},        // present lines without digits
      {"\n\n", {0, 0, 0}},
      // Lines that the text does not have come from the built-in default text.
      {"", {0, 1, 4}},
      {"30", {30, 1, 4}},
      {"30\n", {30, 0, 4}},
      {"30\n5", {30, 5, 4}},
  };
  for (const auto &[bytes, expected] : cases) {
    folder.Write("lumorasettings.dat", bytes);
    tSettings::path = u"stale";
    LoadSettings();
    EXPECT_EQ(Current(), expected) << testing::PrintToString(bytes);
    EXPECT_EQ(tSettings::path, shaderDir);  // line 4 is never read
    EXPECT_EQ(folder.Read("lumorasettings.dat"), bytes);
  }
}

// Each character is written as one byte, its low eight bits: U+00E9 becomes 0xE9 and U+0141
// becomes 0x41. The fourth line, tSettings::path, has no line feed after it.
TEST_F(SettingsTest, SavesFourLinesOneBytePerCharacter) {
  tSettings::fps = 30;
  tSettings::Runtime = 5;
  tSettings::ResDiv = 2;
  SaveSettings();
  EXPECT_EQ(folder.Read("lumorasettings.dat"), "30\n5\n2\n");

  tSettings::fps = -1;
  tSettings::path = u"/caf\u00E9/\u0141";
  SaveSettings();  // replaces the whole file
  EXPECT_EQ(folder.Read("lumorasettings.dat"), "-1\n5\n2\n/caf\xE9/\x41");
}

TEST_F(SettingsTest, SaveThenLoadGivesTheNumbersBack) {
  const Loaded cases[] = {{30, 5, 2}, {-7, -60, -1}, {INT32_MIN, 0, INT32_MAX}};
  for (const Loaded &saved : cases) {
    tSettings::fps = saved.fps;
    tSettings::Runtime = saved.Runtime;
    tSettings::ResDiv = saved.ResDiv;
    tSettings::path = u"/saved/elsewhere/";
    SaveSettings();
    tSettings::fps = tSettings::Runtime = tSettings::ResDiv = 0;
    LoadSettings();
    EXPECT_EQ(Current(), saved);
    EXPECT_EQ(tSettings::path, shaderDir);
  }
}

TEST_F(SettingsTest, SavingWhereNoFileCanBeMadeFails) {
  SetProgramFolder(folder.Text("missing"));
  EXPECT_EXIT(SaveSettings(), testing::ExitedWithCode(255), "^Error writing to stream$");
}
