/*
 * Checks how shaders are found and timed. IsShaderName picks candidate names, BuildShaderList
 * fills the global shaderList from the folder in the global shaderDir, and TimeDivisor reads a
 * playback divisor from a shader's text. Each test sets shaderDir before calling BuildShaderList,
 * since the list is built from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/utf.h"
#include "settings/shader_dir.h"
#include "show/shader_list.h"
#include "show/shader_pick.h"
#include "temp_folder_text.h"

// A name is a candidate when the text after its last dot contains "fs", matched case-sensitively.
// So "glow.glfs" passes, "tunnel.FS" and "notes.fs.txt" fail, and a name ending in a dot has an
// empty extension.
TEST(ShaderList, TheExtensionAfterTheLastDotContainsFs) {
  const std::pair<std::u16string, bool> cases[] = {
      {u"plasma.fs", true}, {u"wave.fsh", true},  {u"old.vfs", true},    {u"a.b.fs", true},
      {u".fs", true},       {u"glow.glfs", true}, {u"tunnel.FS", false}, {u"notes.fs.txt", false},
      {u"fs", false},       {u"a.frag", false},   {u"fs.", false},       {u".", false},
      {u"..", false},       {u"", false},         {u"x.f s", false},     {u"é.fsé", true},
  };
  for (const auto &[name, candidate] : cases) EXPECT_EQ(IsShaderName(name), candidate) << Utf16ToUtf8(name);
}

// Only the folder's direct entries are listed, files and folders alike, each as shaderDir's text
// followed by the name. The order is not checked, so the paths are sorted first.
TEST(ShaderList, HoldsTheFolderTextWithEachCandidateNameAppended) {
  TempFolder folder;
  for (const char *name : {"plasma.fs", "wave.fsh", ".fs", "tunnel.FS", "notes.fs.txt", "fs"})
    folder.Write(name, "");
  std::filesystem::create_directory((folder / "more.fs"));  // a folder counts too
  std::filesystem::create_directory((folder / "deep"));
  folder.Write("deep/inner.fs", "");  // sub-folders are not searched
  shaderDir = folder.Text() + u"/";

  BuildShaderList();
  std::vector<std::string> paths;
  for (const std::u16string &path : shaderList) paths.push_back(Utf16ToUtf8(path));
  std::sort(paths.begin(), paths.end());
  const std::string dir = Utf16ToUtf8(shaderDir);
  EXPECT_EQ(paths,
            (std::vector<std::string>{dir + ".fs", dir + "more.fs", dir + "plasma.fs", dir + "wave.fsh"}));
}

TEST(ShaderList, AFolderThatCannotBeListedGivesNoEntries) {
  TempFolder folder;
  folder.Write("file.fs", "");
  for (const std::u16string &dir : {folder.Text("missing") + u"/", folder.Text("file.fs") + u"/"}) {
    shaderDir = dir;
    BuildShaderList();
    EXPECT_TRUE(shaderList.empty()) << Utf16ToUtf8(dir);
  }
}

TEST(TimeDivisor, FromTheFirstTimedivLineWithAValueOfOneOrMore) {
  const std::pair<std::u16string, float> cases[] = {
      {u"#version 330\nvoid main() {}\n", 2.0f},
      {u"#version 330\n// timediv:4\n", 4.0f},
      {u"#version 330\n// timediv: 3 (slow)\n", 3.0f},
      {u"#version 330\n// timediv: 0.5\n", 2.0f},
      {u"#version 330\n// timediv:-2\n", 2.0f},
      {u"#version 330\n// TimeDiv:4\n", 2.0f},
      {u"#version 330\n// note: timediv:4\n", 2.0f},  // the text between the first two ":" is " timediv"
      {u"#version 330\n// timediv:4:8\n", 4.0f},
      {u"#version 330\n// timediv:$10\n", 16.0f},
      {u"#version 330\n// timediv:0\n// timediv:5\n", 5.0f},
      {u"#version 330\n// timediv:3\n// timediv:5\n", 3.0f},
      {u"// timediv:4", 2.0f},                  // one line without a line feed
      {u"// timediv:4\n", 4.0f},                // two pieces, the second empty
      {u"#version 330\r// timediv:4\r", 2.0f},  // lone carriage returns: one piece once they are removed
      {u"#version 330\r\n// timediv:4\r\n", 4.0f},
      {u"\n// time\rdiv:6", 6.0f},  // carriage returns go before the search, wherever they stand
      {u"", 2.0f},
      {u"\n", 2.0f},
      {u"a\n// timediv:16777217\n", 16777216.0f},  // the nearest float
  };
  for (const auto &[text, divisor] : cases) EXPECT_EQ(TimeDivisor(text), divisor) << Utf16ToUtf8(text);
}

// The sample shader keeps its form however the repository's line ends are handled.
TEST(SampleShader, HasItsFormAndDeclarations) {
  // The file is read in binary so its CR LF line ends reach the checks unchanged. With 159 of
  // each, every line break is CR LF and the last line has none.
  std::ifstream file(LUMORA_SAMPLE_SHADER, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text.starts_with("#version 330\r\n"));
  EXPECT_FALSE(text.ends_with("\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 159);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 159);
  for (const char *declaration :
       {"\r\nin vec2 fragTexCoord;\r\n", "\r\nin vec4 fragColor;\r\n", "\r\nuniform vec3 iResolution;\r\n",
        "\r\nuniform float iTime;\r\n", "\r\nout vec4 finalColor;\r\n", "fragTexCoord * iResolution.xy",
        "finalColor = vec4(col, 1.0);"})
    EXPECT_NE(text.find(declaration), std::string::npos) << declaration;
  EXPECT_EQ(TimeDivisor(Utf8ToUtf16(text)), 2.0f);
}
