// The settings window of the built program while its folder chooser is open: the chooser holds the
// window, which still answers the window manager and follows the pointer but takes no input.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui.h"
#include "named_process.h"
#include "settings_window_driver.h"

namespace fs = std::filesystem;

namespace {

using namespace dialogtest;

constexpr const char *kDefaults = "15\n1\n4\n";

constexpr Area kTextBox{5, 135, 280, 25};
constexpr Area kDoneFill{253, 273, 1, 1};  // inside the border, clear of the text

// The window with a stand-in zenity first on PATH that records its arguments and answers a folder of
// the program folder only once the test lets it.
class ChooserOpen : public SettingsWindowDriver {
 protected:
  void SetUp() override { folder_.MakeFolder("picked"); }

  // `more` adds to the stand-in's environment.
  void Open(bool standIn = true, const std::vector<std::string> &more = {}) {
    std::vector<std::string> env;
    if (standIn) {
      env = {PathWithStandInZenity(), "STANDIN_ARGS=" + args_.string(), "STANDIN_HOLD=" + hold_.string(),
             "STANDIN_ANSWER=" + Answer() + "\n"};
      env.insert(env.end(), more.begin(), more.end());
    }
    // The first frame: the help label is blank while the pointer is off the window.
    ASSERT_NO_FATAL_FAILURE(
        SettingsWindowDriver::Open({.env = env, .firstFrame = kHelpLabel, .shows = Blank}));
  }
  void During(const std::vector<std::vector<std::string>> &commands) {
    for (const std::vector<std::string> &command : commands) {
      if (command[0] == "at")
        MoveTo(std::stoi(command[1]), std::stoi(command[2]));
      else
        Xdotool(command);
    }
  }
  // Lets the stand-in answer and waits for the frames that follow, which show the folder text anew.
  void LetTheChooserAnswer() {
    const Picture before = Shot(kTextBox);
    std::ofstream(hold_.string()) << "";
    ASSERT_TRUE(WaitFor(kTextBox, [&](const Picture &p) { return p.pixels != before.pixels; }))
        << "no frame after the chooser";
  }
  std::vector<std::string> GivenArgs() const {
    std::ifstream file(args_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> args;
    for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
      args.push_back(bytes.substr(start, end - start));
    return args;
  }
  std::string Answer() const { return (folder_ / "picked").string(); }

  const fs::path args_ = folder_ / "zenity-args";
  const fs::path hold_ = folder_ / "zenity-may-answer";
};

// Input made while the chooser is open: a leak would close the window or store at once, or start
// editing so that what is typed afterwards joins the folder text.
struct DroppedCase {
  const char *name;
  std::vector<std::vector<std::string>> during;  // xdotool commands, "at" X Y moving the pointer first
  std::vector<std::string> after;                // once the chooser has returned
};
void PrintTo(const DroppedCase &c, std::ostream *out) { *out << c.name; }

class InputWhileTheChooserIsOpen : public ChooserOpen, public ::testing::WithParamInterface<DroppedCase> {};

TEST_P(InputWhileTheChooserIsOpen, IsDroppedAndTheAnswerStillArrives) {
  const DroppedCase &c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  ASSERT_NO_FATAL_FAILURE(During(c.during));
  ASSERT_NO_FATAL_FAILURE(LetTheChooserAnswer());
  EXPECT_TRUE(program_->Running());
  EXPECT_FALSE(folder_.Exists(kSettingsFile));
  if (!c.after.empty()) Xdotool(c.after);
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(folder_.Read(kSettingsFile), kDefaults + Answer());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, InputWhileTheChooserIsOpen,
    ::testing::Values(DroppedCase{"ClickOnDone", {{"at", "270", "282"}, {"click", "1"}}, {}},
                      DroppedCase{"Escape", {{"key", "Escape"}}, {}},
                      DroppedCase{"ClickInTheTextBox",
                                  {{"at", "100", "147"}, {"click", "1"}, {"type", "abc"}},
                                  {"type", "--delay", "50", "xyz"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A press while the chooser is open leaves the button up: "Done" under the pointer shows no press,
// and the release that follows is no click.
TEST_F(ChooserOpen, APressWhileItIsOpenIsNoPressAfterwards) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  ASSERT_NO_FATAL_FAILURE(During({{"at", "270", "282"}, {"mousedown", "1"}}));
  ASSERT_NO_FATAL_FAILURE(LetTheChooserAnswer());
  EXPECT_EQ(Shot(kDoneFill).At(0, 0), StyleRgb(BUTTON, BASE_COLOR_FOCUSED));
  Xdotool({"mouseup", "1"});
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
  EXPECT_FALSE(folder_.Exists(kSettingsFile));
}

TEST_F(ChooserOpen, AttachesToTheWindowAnswersPingsAndFollowsThePointer) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  const std::vector<std::string> args = GivenArgs();
  ASSERT_GE(args.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 4),
            (std::vector<std::string>{"--file-selection", "--directory", "--modal",
                                      "--attach=" + std::to_string(window_)}));
  MoveTo(160, kFpsY);
  // Two answers: a frame drawn after the round that saw the pointer would be on the screen by the
  // second one, whose answer follows that frame's swap on the same connection.
  EXPECT_TRUE(support::AnswersPing(server_.display(), window_));
  EXPECT_TRUE(support::AnswersPing(server_.display(), window_));
  // No frame is drawn while the chooser is open; the first one after it knows where the pointer went.
  EXPECT_TRUE(Blank(Shot(kHelpLabel)));
  ASSERT_NO_FATAL_FAILURE(LetTheChooserAnswer());
  EXPECT_TRUE(HasText(Shot(kHelpLabel)));
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
}

TEST_F(ChooserOpen, ACloseRequestWhileItIsOpenClosesTheWindowOnceItReturns) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  support::SendCloseRequest(server_.display(), window_);
  EXPECT_TRUE(support::AnswersPing(server_.display(), window_));  // the request has been processed
  EXPECT_TRUE(support::AnswersPing(server_.display(), window_));  // and a later round kept the window
  EXPECT_TRUE(program_->Running());
  std::ofstream(hold_.string()) << "";
  EXPECT_EQ(End(), 0);
  EXPECT_FALSE(folder_.Exists(kSettingsFile));
}

// A helper that the chooser leaves running with its standard output open does not hold the window:
// the answer reaches the folder text and "Done" stores it while the helper still runs.
TEST_F(ChooserOpen, AHelperThatOutlivesTheChooserDoesNotHoldTheWindow) {
  const fs::path helperFile = folder_ / "helper";
  const support::NamedProcess helper(helperFile);
  ASSERT_NO_FATAL_FAILURE(Open(true, {"STANDIN_BACKGROUND=" + helperFile.string()}));
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  ASSERT_NO_FATAL_FAILURE(LetTheChooserAnswer());
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(folder_.Read(kSettingsFile), kDefaults + Answer());
  EXPECT_TRUE(helper.Exists());
}

// The system's close signals end the chooser with the program, also a zenity that ignores SIGTERM:
// the window closes as for any close signal, nothing is stored, and no zenity is left.
struct CloseSignalCase {
  const char *name;
  int number;
  bool zenityIgnoresTerm;
};
void PrintTo(const CloseSignalCase &c, std::ostream *out) { *out << c.name; }

class ACloseSignalWhileTheChooserIsOpen : public ChooserOpen,
                                          public ::testing::WithParamInterface<CloseSignalCase> {};

TEST_P(ACloseSignalWhileTheChooserIsOpen, EndsTheChooserAndTheProgram) {
  const CloseSignalCase &c = GetParam();
  const fs::path zenityFile = folder_ / "zenity-pid";
  const support::NamedProcess zenity(zenityFile);
  std::vector<std::string> more = {"STANDIN_PID=" + zenityFile.string()};
  if (c.zenityIgnoresTerm) more.push_back("STANDIN_IGNORE_TERM=1");
  ASSERT_NO_FATAL_FAILURE(Open(true, more));
  ASSERT_NO_FATAL_FAILURE(StartChooser(args_));
  ASSERT_TRUE(zenity.Exists());
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(kill(program_->pid(), c.number), 0);
  EXPECT_EQ(End(), 0);
  std::printf("%s: %lld ms from the signal to the program's end\n", c.name,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - sent)
                                         .count()));
  EXPECT_FALSE(folder_.Exists(kSettingsFile));
  EXPECT_FALSE(zenity.Exists()) << "zenity " << zenity.pid() << " is left";
}

INSTANTIATE_TEST_SUITE_P(Settings, ACloseSignalWhileTheChooserIsOpen,
                         ::testing::Values(CloseSignalCase{"Sigterm", SIGTERM, false},
                                           CloseSignalCase{"Sigint", SIGINT, false},
                                           CloseSignalCase{"Sighup", SIGHUP, false},
                                           CloseSignalCase{"SigtermToAZenityThatIgnoresIt", SIGTERM, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The real zenity takes the window as its parent; Return chooses the default folder.
TEST_F(ChooserOpen, TheRealChooserAttachedAnswersToo) {
  folder_.MakeFolder("shader");
  ASSERT_NO_FATAL_FAILURE(Open(false));
  ClickAt(kChooserX, kChooserY);
  const unsigned long chooser = support::WaitForWindow(server_.display(), "Pick Shader Dir");
  ASSERT_NE(chooser, 0u);
  Xdotool({"windowfocus", "--sync", std::to_string(chooser)});
  Xdotool({"key", "Return"});
  MoveTo(160, kFpsY);
  ASSERT_TRUE(WaitFor(kHelpLabel, HasText));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(folder_.Read(kSettingsFile), kDefaults + (folder_ / "shader").string());
}

}  // namespace
