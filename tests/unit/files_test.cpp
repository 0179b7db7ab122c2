#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder_text.h"

TEST(WhatPathNames, TellsNothingFileOrFolder) {
  TempFolder folder;
  folder.Write("f", "");
  std::filesystem::create_directory((folder / "d"));
  std::filesystem::create_symlink((folder / "d"), (folder / "link"));
  std::filesystem::create_symlink((folder / "gone"), (folder / "dangling"));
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
  std::vector<std::u16string> names = ListFolder(folder.Text() + u"/");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u".", u"..", u"caf\u00E9.fs", u"sub.fs"}));
  EXPECT_TRUE(ListFolder(folder.Text("missing")).empty());
  EXPECT_TRUE(ListFolder(folder.Text("caf\xC3\xA9.fs")).empty());
}
