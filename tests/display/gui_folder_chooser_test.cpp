// The folder chooser with the real zenity on an X server of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "folder_dialog.h"
#include "temp_folder.h"
#include "x_server.h"
#include "x_tools.h"

namespace fs = std::filesystem;

namespace {

class FolderChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.UseInThisProcess();
    fs::create_directory(dir_ / "shader $(x) `y` 'q'");
  }

  // Opens the chooser on `folder`, presses `key` in it and gives back its answer.
  std::optional<std::string> ChooseWithKey(const fs::path &folder, const char *key) {
    auto answer = std::async(std::launch::async, [&] {
      const char *chosen = tinyfd_selectFolderDialog("Pick Shader Dir", folder.c_str());
      return chosen ? std::optional<std::string>(chosen) : std::nullopt;
    });
    const unsigned long window = support::WaitForWindow(server_.display(), "Pick Shader Dir");
    EXPECT_NE(window, 0u);
    support::Xdotool(server_.display(), {"windowfocus", "--sync", std::to_string(window)});
    support::Xdotool(server_.display(), {"key", key});
    return answer.get();
  }

  support::XServer server_;
  support::TempFolder folder_;
  const fs::path &dir_ = folder_.dir();
};

TEST_F(FolderChooser, ReturnChoosesTheDefaultFolder) {
  const fs::path folder = dir_ / "shader $(x) `y` 'q'";
  EXPECT_EQ(ChooseWithKey(folder, "Return"), folder.string());
}

TEST_F(FolderChooser, EscapeCancels) { EXPECT_EQ(ChooseWithKey(dir_, "Escape"), std::nullopt); }

}  // namespace
