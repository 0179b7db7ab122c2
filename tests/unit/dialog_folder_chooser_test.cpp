#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/program_folder.h"
#include "base/utf.h"
#include "dialog/folder_chooser.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(ChooserAnswerText, Utf8WhenWellFormedElseOneCharacterPerByte) {
  const std::pair<const char *, std::u16string> cases[] = {
      {nullptr, u""},
      {"", u""},
      {"/data/shader", u"/data/shader"},
      {"/data/d\xC3\xA9", u"/data/d\u00E9"},
      {"/data/d\xE9", u"/data/d\u00E9"},
      {"\xC3\xA9\xE9", u"\u00C3\u00A9\u00E9"},  // one ill-formed byte: the whole answer per byte
      {"/\xF0\x9F\x98\x80", u"/\U0001F600"},
  };
  for (const auto &[answer, text] : cases)
    EXPECT_EQ(ChooserAnswerText(answer), text) << (answer ? answer : "(null)");
}

// The chooser passes and takes back folder names beyond ASCII as UTF-8; a stand-in zenity first on
// PATH records its arguments and gives the answer.
TEST(ChooseShaderFolder, NamesBeyondAsciiPassBothWaysAsUtf8) {
  const support::TempFolder folder;
  const fs::path &dir = folder.dir();
  fs::create_directory(dir / "d\xC3\xA9 \xE2\x82\xAC");
  const std::string oldPath = getenv("PATH");
  setenv("PATH", (std::string(STANDIN_ZENITY_DIR) + ":" + oldPath).c_str(), 1);
  setenv("STANDIN_ARGS", (dir / "args").c_str(), 1);
  setenv("STANDIN_ANSWER", (dir.string() + "/d\xC3\xA9 \xE2\x82\xAC\n").c_str(), 1);
  SetProgramFolder(u"/opt/l\u00FCmora");

  std::u16string folderText = u"before";
  ChooseShaderFolder(folderText);
  EXPECT_EQ(folderText, Utf8ToUtf16(dir.string()) + u"/d\u00E9 \u20AC");
  const std::string args = folder.Read("args");
  const std::string folderArgument = std::string("--filename=/opt/l\xC3\xBCmora/shader/") + '\0';
  EXPECT_NE(args.find(folderArgument), std::string::npos) << args;

  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("STANDIN_ARGS");
  unsetenv("STANDIN_ANSWER");
}

// A program folder whose name is no UTF-8 goes to the chooser as the bytes of its name.
TEST(ChooseShaderFolder, TheDefaultFolderKeepsBytesThatAreNoUtf8) {
  const support::TempFolder folder;
  const std::string oldPath = getenv("PATH");
  setenv("PATH", (std::string(STANDIN_ZENITY_DIR) + ":" + oldPath).c_str(), 1);
  setenv("STANDIN_ARGS", (folder.dir() / "args").c_str(), 1);
  SetProgramFolder(DecodeName("/opt/x\xFFy"));

  std::u16string folderText = u"before";
  ChooseShaderFolder(folderText);
  const std::string folderArgument = std::string("--filename=/opt/x\xFFy/shader/") + '\0';
  EXPECT_NE(folder.Read("args").find(folderArgument), std::string::npos) << folder.Read("args");

  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("STANDIN_ARGS");
}

}  // namespace
