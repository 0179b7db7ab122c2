#include "base/text_file.h"

#include <gtest/gtest.h>

#include "temp_folder_text.h"

TEST(TextFile, WritesOneBytePerCharacterAndReplacesTheFile) {
  TempFolder folder;
  folder.Write("a.txt", "a much longer old content");
  WriteTextFile(folder.Text("a.txt"), u"x\n\u00E9\u0141");
  EXPECT_EQ(folder.Read("a.txt"), "x\n\xE9\x41");
  EXPECT_EQ(ReadTextFile(folder.Text("a.txt")), u"x\n\u00E9A");  // Latin-1: E9 starts no UTF-8
}

TEST(TextFile, ReadsLargeFilesWhole) {
  TempFolder folder;
  std::string bytes(200000, 'x');
  bytes += "\r\nend";
  folder.Write("big.txt", bytes);
  EXPECT_EQ(ReadTextFile(folder.Text("big.txt")), std::u16string(200000, u'x') + u"\r\nend");
}

TEST(TextFileDeathTest, ReadingNothingOrAFolderFails) {
  TempFolder folder;
  std::filesystem::create_directory((folder / "dir"));
  EXPECT_EXIT(ReadTextFile(folder.Text("missing")), testing::ExitedWithCode(255),
              "^Error reading from stream$");
  EXPECT_EXIT(ReadTextFile(folder.Text("dir")), testing::ExitedWithCode(255),
              "^Error reading from stream$");
}

TEST(TextFileDeathTest, WritingWhereNoFileCanBeFails) {
  TempFolder folder;
  std::filesystem::create_directory((folder / "dir"));
  EXPECT_EXIT(WriteTextFile(folder.Text("missing/a.txt"), u"x"), testing::ExitedWithCode(255),
              "^Error writing to stream$");
  EXPECT_EXIT(WriteTextFile(folder.Text("dir"), u"x"), testing::ExitedWithCode(255),
              "^Error writing to stream$");
}
