// The start-up and the dispatch, seen from outside: runs that open no window.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

#include <filesystem>

#include "expected_output.h"
#include "program_folder.h"

using support::ProgramFolder;

TEST(Startup, ArgumentsThatAreNoSwitchEndAtOnceAfterLoading) {
  const std::vector<std::vector<std::string>> cases = {
      {"/p", "1234"}, {""}, {"   "}, {"\t"}, {"/s", "/x"}, {"/S", "/p:1"},
  };
  for (const std::vector<std::string> &args : cases) {
    ProgramFolder folder;
    const support::Result result = folder.Run(args);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(args);
    EXPECT_EQ(result.out, kDefaultOutput) << testing::PrintToString(args);
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(folder.Exists("lumorasettings.dat"));  // loading never creates the file
  }
}

TEST(Startup, FindsItsProgramFolderFromItsOwnFile) {
  // Folder names with a blank and characters beyond ASCII, or with a byte that is no UTF-8; started
  // from elsewhere, the program still finds its settings file there.
  for (const std::string name : {"d\xC3\xA9 \xC3\xBC", "x\xFFy"}) {
    ProgramFolder root;
    const std::filesystem::path home = root / name;
    std::filesystem::create_directory(home);
    std::filesystem::copy_file(root.program(), home / "lumora2");
    root.Write(name + "/lumorasettings.dat", "30\n5\n2");
    const support::Result result =
        support::RunToEnd({(home / "lumora2").string(), "/p"}, {.cwd = "/"});
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(name);
    EXPECT_EQ(result.out, "Load..\r\n30\n5\n2\r\nHere!\r\n") << testing::PrintToString(name);
  }
}

// SIGTERM, SIGINT and SIGHUP are the system's close request. One that comes during start-up ends the
// process at the dispatch, after loading and before any window: here without a display, where a window
// would end in the layer's error (exit code 1).
TEST(Startup, ACloseSignalDuringStartUpEndsBeforeAnyWindow) {
  using Arguments = std::vector<std::string>;
  for (const int number : {SIGTERM, SIGINT, SIGHUP})
    for (const Arguments &args : {Arguments{"/s"}, Arguments{}}) {
      const std::string what = std::string(sigabbrev_np(number)) + " " + testing::PrintToString(args);
      ProgramFolder folder;
      std::vector<std::string> command = {PENDING_SIGNAL, std::to_string(number)};
      const std::vector<std::string> program = folder.Command(args);
      command.insert(command.end(), program.begin(), program.end());
      const support::Result result = support::RunToEnd(command, {.cwd = "/", .env = {"DISPLAY="}});
      EXPECT_EQ(result.exitCode, 0) << what;
      EXPECT_EQ(result.out, kDefaultOutput) << what;
      EXPECT_EQ(result.err, "") << what;
    }
}
