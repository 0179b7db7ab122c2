/*
 * Tests WhatPathNames and ListFolder against real entries in a temporary folder. Symbolic links
 * are followed, and listings include "." and "..". Names that are not UTF-8 come back distinct and
 * lead to their files again through EncodeName.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf.h"
#include "temp_folder_text.h"

TEST(WhatPathNames, TellsNothingFileOrFolder) {
  TempFolder folder;
  folder.Write("f", "");
  std::filesystem::create_directory((folder / "d"));
  std::filesystem::create_symlink((folder / "d"), (folder / "link"));
  std::filesystem::create_symlink((folder / "gone"), (folder / "dangling"));
  // A link to a folder counts as a folder, a dangling link counts as nothing, and a file followed
  // by a slash names nothing.
  EXPECT_EQ(WhatPathNames(folder.Text("missing")), PathKind::Nothing);
  EXPECT_EQ(WhatPathNames(folder.Text("f")), PathKind::File);
  EXPECT_EQ(WhatPathNames(folder.Text("d")), PathKind::Folder);
  EXPECT_EQ(WhatPathNames(folder.Text("link")), PathKind::Folder);
  EXPECT_EQ(WhatPathNames(folder.Text("dangling")), PathKind::Nothing);
  EXPECT_EQ(WhatPathNames(folder.Text("f") + u"/"), PathKind::Nothing);
}

TEST(ListFolder, GivesEveryEntryWithDotAndDotDot) {
  TempFolder folder;
  folder.Write("caf\xC3\xA9.fs", "");
  std::filesystem::create_directory((folder / "sub.fs"));
  // The listing's order is not fixed, so it is sorted before the comparison.
  std::vector<std::u16string> names = ListFolder(folder.Text() + u"/");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u".", u"..", u"caf\u00E9.fs", u"sub.fs"}));
  // A missing path and a file both give an empty list.
  EXPECT_TRUE(ListFolder(folder.Text("missing")).empty());
  EXPECT_TRUE(ListFolder(folder.Text("caf\xC3\xA9.fs")).empty());
}

// Names that are no UTF-8 come back as names of their own, which find their files again.
TEST(ListFolder, NamesThatDifferOnlyInBytesThatAreNoUtf8StayApart) {
  TempFolder folder;
  // If the bytes that are not UTF-8 turned into U+FFFD, all three names would read alike.
  const std::string names[] = {"a\x80.fs", "a\x81.fs", "a\xEF\xBF\xBD.fs"};  // the last holds U+FFFD
  for (const std::string &name : names) folder.Write(name, name);
  std::vector<std::u16string> listed = ListFolder(folder.Text());
  // Drops "." and "..", which would otherwise add two entries to the count of three.
  std::erase_if(listed, [](const std::u16string &name) { return name.starts_with(u"."); });
  ASSERT_EQ(listed.size(), 3u);
  for (const std::u16string &name : listed) {
    EXPECT_EQ(WhatPathNames(folder.Text() + u"/" + name), PathKind::File);
    EXPECT_EQ(folder.Read(EncodeName(name)), EncodeName(name));  // each file holds its own name
  }
  std::sort(listed.begin(), listed.end());
  // After sorting, std::unique returns the end only when no two listed names are equal.
  EXPECT_EQ(std::unique(listed.begin(), listed.end()), listed.end());
}
