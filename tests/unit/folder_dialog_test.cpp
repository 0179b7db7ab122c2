#include "folder_dialog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "named_process.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Puts the stand-in zenity first on PATH, in a temporary folder of the test's own.
class FolderDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    oldPath_ = getenv("PATH");
    UsePath(std::string(STANDIN_ZENITY_DIR) + ":" + oldPath_);
    setenv("STANDIN_ARGS", (dir_ / "args").c_str(), 1);
  }
  void TearDown() override {
    UsePath(oldPath_);
    unsetenv("STANDIN_ARGS");
    unsetenv("STANDIN_ANSWER");
    unsetenv("STANDIN_EXIT");
    unsetenv("STANDIN_BACKGROUND");
    unsetenv("STANDIN_STATUS");
  }
  static void UsePath(const std::string &path) { setenv("PATH", path.c_str(), 1); }
  static void Answer(const std::string &out, int exitCode) {
    setenv("STANDIN_ANSWER", out.c_str(), 1);
    setenv("STANDIN_EXIT", std::to_string(exitCode).c_str(), 1);
  }
  // The arguments that the stand-in was given.
  std::vector<std::string> Args() const {
    std::ifstream file(dir_ / "args", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> args;
    for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
      args.push_back(bytes.substr(start, end - start));
    return args;
  }
  static std::optional<std::string> Choose(const char *title = "T", const char *folder = "/") {
    const char *answer = tinyfd_selectFolderDialog(title, folder);
    return answer ? std::optional<std::string>(answer) : std::nullopt;
  }

  support::TempFolder folder_;
  const fs::path &dir_ = folder_.dir();
  std::string oldPath_;
};

TEST_F(FolderDialog, PassesTitleAndDefaultFolderAsArgumentsWithTrailingSlash) {
  struct Case {
    const char *title;
    const char *folder;
    std::vector<std::string> tail;  // the arguments after "--file-selection --directory"
  };
  const Case cases[] = {
      {"Pick Shader Dir",
       "/opt/lumora/shader",
       {"--title=Pick Shader Dir", "--filename=/opt/lumora/shader/"}},
      {"T", "/opt/lumora/shader/", {"--title=T", "--filename=/opt/lumora/shader/"}},
      {"it's \"q\" $(x) `y`\nz",
       "/a b/'$(c)`d`\n;|&*\xc3\xa9",
       {"--title=it's \"q\" $(x) `y`\nz", "--filename=/a b/'$(c)`d`\n;|&*\xc3\xa9/"}},
      {"", "", {"--title="}},
      {nullptr, nullptr, {}},
  };
  Answer("", 1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.title ? c.title : "(null)");
    EXPECT_FALSE(Choose(c.title, c.folder));
    std::vector<std::string> expected = {"--file-selection", "--directory"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Args(), expected);
  }
}

TEST_F(FolderDialog, ShellSyntaxInTitleOrFolderRunsNothing) {
  const std::string d = dir_.string();
  const std::string title = "$(touch " + d + "/x) `touch " + d + "/y`; touch " + d + "/z";
  const std::string folder = d + "/$(touch " + d + "/w)";
  Answer("", 1);
  Choose(title.c_str(), folder.c_str());
  ASSERT_TRUE(fs::exists(dir_ / "args"));
  for (const char *name : {"x", "y", "z", "w"}) EXPECT_FALSE(fs::exists(dir_ / name)) << name;
}

TEST_F(FolderDialog, AnswersAnExistingFolderAndNullOtherwise) {
  const std::string d = dir_.string();
  fs::create_directory(dir_ / "chosen");
  fs::create_directory(dir_ / " padded ");
  fs::create_directory(dir_ / "line\n");
  std::ofstream(dir_ / "file") << "x";
  struct Case {
    std::string out;
    int exitCode;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {d + "/chosen\n", 0, d + "/chosen"},
      {d + "/chosen", 0, d + "/chosen"},
      {d + "/ padded \n", 0, d + "/ padded "},
      {d + "/line\n\n", 0, d + "/line\n"},
      {d + "/missing\n", 0, std::nullopt},
      {d + "/file\n", 0, std::nullopt},
      {"\n", 0, std::nullopt},
      {"", 0, std::nullopt},
      {d + "/chosen\n", 1, std::nullopt},
      {d + "/chosen\n", 127, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "out " << testing::PrintToString(c.out) << " exit " << c.exitCode);
    Answer(c.out, c.exitCode);
    EXPECT_EQ(Choose(), c.expected);
  }
}

// A helper that zenity leaves running with its standard output does not hold the answer back: it comes
// when zenity ends, while the helper still runs.
TEST_F(FolderDialog, AnswersWhenZenityEndsThoughAHelperKeepsItsOutputOpen) {
  const support::NamedProcess helper(dir_ / "helper");
  setenv("STANDIN_BACKGROUND", (dir_ / "helper").c_str(), 1);
  Answer(dir_.string() + "\n", 0);
  EXPECT_EQ(Choose(), dir_.string());
  EXPECT_TRUE(helper.Exists());
}

// More than the pipe holds: read while zenity writes it, or zenity would wait on the full pipe for ever.
TEST_F(FolderDialog, AnAnswerLongerThanThePipeIsReadWhileZenityWrites) {
  Answer(std::string(100000, 'x') + "\n", 0);
  EXPECT_FALSE(Choose());
}

// The caller's signal state at its worst for the chooser, until the end of the scope: the close signals
// blocked, as they are while no window is open, and SIGHUP and SIGPIPE ignored, as a starter may leave
// them.
class CallerSignalState {
 public:
  CallerSignalState() {
    sigset_t closeSignals;
    sigemptyset(&closeSignals);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&closeSignals, number);
    pthread_sigmask(SIG_BLOCK, &closeSignals, &mask_);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &hangUp_);
    sigaction(SIGPIPE, &ignore, &brokenPipe_);
  }
  ~CallerSignalState() {
    sigaction(SIGPIPE, &brokenPipe_, nullptr);
    sigaction(SIGHUP, &hangUp_, nullptr);
    pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
  }

 private:
  sigset_t mask_;
  struct sigaction hangUp_, brokenPipe_;
};

TEST_F(FolderDialog, ZenityStartsWithNoSignalBlockedOrIgnored) {
  UsePath(std::string(SIGNAL_STATE_ZENITY_DIR) + ":" + oldPath_);
  setenv("STANDIN_STATUS", (dir_ / "status").c_str(), 1);
  {
    const CallerSignalState state;
    EXPECT_FALSE(Choose());
  }
  // glibc's posix_spawn itself leaves its own internal signals, the real-time ones below SIGRTMIN that
  // no program can name, ignored in the child; glibc in zenity takes them over.
  uint64_t internal = 0;
  for (int number = __SIGRTMIN; number < SIGRTMIN; ++number) internal |= uint64_t{1} << (number - 1);
  std::istringstream status(folder_.Read("status"));
  std::string blockedName, ignoredName;
  uint64_t blocked = ~uint64_t{0}, ignored = ~uint64_t{0};
  status >> blockedName >> std::hex >> blocked >> ignoredName >> ignored;
  EXPECT_EQ(blockedName, "SigBlk:");
  EXPECT_EQ(ignoredName, "SigIgn:");
  EXPECT_EQ(blocked, 0u) << std::hex << blocked;
  EXPECT_EQ(ignored & ~internal, 0u) << std::hex << ignored;
}

TEST_F(FolderDialog, ChooserWarningsStayOffStandardError) {
  Answer(dir_.string() + "\n", 0);
  testing::internal::CaptureStderr();
  const auto chosen = Choose();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(chosen, dir_.string());
}

// The working directory is the program folder: a zenity there, or in a folder below it, is never
// started, whatever empty or relative PATH entry would name it.
TEST_F(FolderDialog, ZenityIsLookedUpOnlyInAbsolutePathFolders) {
  const fs::path standIn = fs::path(STANDIN_ZENITY_DIR) / "zenity";
  fs::create_directories(dir_ / "rel");
  fs::create_directories(dir_ / "plain");
  fs::copy_file(standIn, dir_ / "zenity");
  fs::copy_file(standIn, dir_ / "rel" / "zenity");
  std::ofstream(dir_ / "plain" / "zenity") << "#!/bin/sh\n";  // not executable
  const std::string absolute = STANDIN_ZENITY_DIR;
  const std::string plain = (dir_ / "plain").string();
  struct Case {
    std::optional<std::string> path;  // nothing: no PATH at all
    bool started;
  };
  const Case cases[] = {
      {"/nonexistent:", false},
      {":/nonexistent", false},
      {"/nonexistent::/nonexistent", false},
      {"", false},
      {".", false},
      {"rel", false},
      {"./rel/", false},
      {std::nullopt, false},
      {"rel::" + absolute, true},
      {plain + ":" + absolute + "/", true},
  };
  const fs::path oldWorkingDirectory = fs::current_path();
  fs::current_path(dir_);
  unsetenv("DISPLAY");  // where no PATH falls back to the system's folders, a real zenity ends at once
  Answer(dir_.string() + "\n", 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path.value_or("(no PATH)"));
    if (c.path)
      UsePath(*c.path);
    else
      unsetenv("PATH");
    EXPECT_EQ(Choose(), c.started ? std::optional<std::string>(dir_.string()) : std::nullopt);
  }
  fs::current_path(oldWorkingDirectory);
}

TEST_F(FolderDialog, MissingZenityGivesNull) {
  fs::create_directory(dir_ / "empty");
  UsePath((dir_ / "empty").string());
  EXPECT_FALSE(Choose());
}

}  // namespace
