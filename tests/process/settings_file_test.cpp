// Loading the settings file, seen from outside: what is printed, the exit code, the files left.
#include <gtest/gtest.h>

#include "program_folder.h"

using support::ProgramFolder;
using namespace std::string_literals;

TEST(SettingsFile, PrintsTheTextAsReadAndLeavesTheFileAlone) {
  // File bytes, and the text printed between "Load.." and "Here!" (UTF-8, with its own "\n").
  const std::pair<std::string, std::string> cases[] = {
      {"30\r\n5\r\n2\r\n/x/", "30\r\n5\r\n2\r\n/x/"},
      {" \t30 \t\n\t5\n 2 ", " \t30 \t\n\t5\n 2 "},
      {"30 fps\n-5\n2x\n/x\n99", "30 fps\n-5\n2x\n/x\n99"},
      {"\xEF\xBB\xBF" "30\n5\n2\n/caf\xC3\xA9", "30\n5\n2\n/caf\xC3\xA9"},
      {"\xFF\xFE" "3\0" "\n\0" "\xE9\0"s, "3\n\xC3\xA9"},
      {"\xFE\xFF" "\0" "3\0" "\n\x01\x41"s, "3\n\xC5\x81"},
      {"30\n5\n2\n/caf\xE9", "30\n5\n2\n/caf\xC3\xA9"},  // Latin-1
      {"", ""},
  };
  for (const auto &[bytes, printed] : cases) {
    ProgramFolder folder;
    folder.Write("lumorasettings.dat", bytes);
    const support::Result result = folder.Run({"/p", "1"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Load..\r\n" + printed + "\r\nHere!\r\n") << testing::PrintToString(bytes);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(folder.Read("lumorasettings.dat"), bytes);
  }
}

TEST(SettingsFile, AFolderInItsPlaceFailsWhateverTheArguments) {
  const std::vector<std::vector<std::string>> cases = {{}, {"/s"}, {"/c"}, {"/p", "1234"}};
  for (const std::vector<std::string> &args : cases) {
    ProgramFolder folder;
    folder.MakeFolder("lumorasettings.dat");
    const support::Result result = folder.Run(args);
    EXPECT_EQ(result.exitCode, 255) << testing::PrintToString(args);  // -1
    EXPECT_EQ(result.err, "Error reading from stream");
    EXPECT_EQ(result.out, "Load..\r\nHere!\r\n");
  }
}
