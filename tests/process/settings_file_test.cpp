// Loading the settings file, seen from outside: what is printed, the exit code, the files left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "program_folder.h"

namespace fs = std::filesystem;
using support::ProgramFolder;
using namespace std::string_literals;
using namespace std::chrono_literals;

constexpr const char *kFile = "lumorasettings.dat";

TEST(SettingsFile, PrintsTheTextAsReadAndLeavesTheFileAlone) {
  // Texts beyond one write of the console, with a surrogate pair across the first cut: U+1F600, and
  // U+10FFFF, whose high surrogate is the last one.
  const auto longText = [](const char *pair) { return "30\n" + std::string(16380, 'x') + pair + "z"; };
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
      {longText("\xF0\x9F\x98\x80"), longText("\xF0\x9F\x98\x80")},
      {longText("\xF4\x8F\xBF\xBF"), longText("\xF4\x8F\xBF\xBF")},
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

// What is no regular file, also behind a link, would block for ever (a FIFO) or never end (a
// device): it fails at once as a file that cannot be read.
TEST(SettingsFile, SomethingOtherThanARegularFileFailsAtOnce) {
  const std::pair<const char *, void (*)(const ProgramFolder &)> cases[] = {
      {"a FIFO", [](const ProgramFolder &f) { ASSERT_EQ(mkfifo((f / kFile).c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const ProgramFolder &f) { fs::create_symlink("/dev/zero", f / kFile); }},
      {"a link to /dev/null", [](const ProgramFolder &f) { fs::create_symlink("/dev/null", f / kFile); }},
      {"a link to a FIFO",
       [](const ProgramFolder &f) {
         ASSERT_EQ(mkfifo((f / "fifo").c_str(), 0644), 0);
         fs::create_symlink(f / "fifo", f / kFile);
       }},
  };
  for (const auto &[what, prepare] : cases) {
    ProgramFolder folder;
    prepare(folder);
    const support::Result result = folder.Run({"/p", "1"}, {}, 20s);  // the bound only catches a hang
    EXPECT_EQ(result.exitCode, 255) << what;
    EXPECT_EQ(result.err, "Error reading from stream") << what;
    EXPECT_EQ(result.out, "Load..\r\nHere!\r\n") << what;
  }
}

// Three lines and tens of millions of empty ones: only the first three become pieces, so the whole
// run holds little more than the file's bytes and its text, and still prints the whole text.
TEST(SettingsFile, AFileOfManyLinesNeedsASmallMultipleOfItsSize) {
  constexpr size_t kLines = 32'000'000;
  ProgramFolder folder;
  folder.Write(kFile, "30\n5\n2\n" + std::string(kLines, '\n'));
  const support::Result result = folder.Run({"/p", "1"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "Load..\r\n30\n5\n2\n" + std::string(kLines, '\n') + "\r\nHere!\r\n");
  const long fileKb = static_cast<long>(kLines / 1024);
  EXPECT_LT(result.peakRssKb, 4 * fileKb) << "file " << fileKb << " KiB";
}

// An allocation that fails ends through the failure route: the message, "Here!" last, exit code -1.
TEST(SettingsFile, RunningOutOfMemoryIsAFailureAndNoAbort) {
  ProgramFolder folder;
  folder.Write(kFile, "30\n5\n2\n" + std::string(64 << 20, '\n'));
  // Room for the program and the file's bytes, not for its 16-bit text as well.
  const support::Result result = folder.Run({"/p", "1"}, {.addressSpaceKb = 128 << 10});
  EXPECT_EQ(result.exitCode, 255);
  EXPECT_EQ(result.err, "Out of memory");
  EXPECT_EQ(result.out, "Load..\r\nHere!\r\n");
}
