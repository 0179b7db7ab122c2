// How the show ends: at once on input, in order on a close request, and not at all on input that is
// neither pointer movement nor a typed character.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>

#include "show_program.h"

using showtest::ShowFolder;
using namespace std::chrono_literals;

// The pointer sample is (160, 120), the centre of the screen, where the pointer also rests at first.
TEST(ShowEnd, PointerMovementOrATypedCharacterEndsAtOnce) {
  support::XServer server(320, 240);
  const std::vector<std::vector<std::string>> inputs = {
      {"mousemove", "165", "120"},  // x alone differs from the sample
      {"mousemove", "160", "125"},  // y alone
      {"mousemove_relative", "5", "3"},
      {"key", "a"},
      {"key", "space"},
      {"type", "Q"}};
  for (const std::vector<std::string> &input : inputs) {
    ShowFolder folder(15, 60, 4);
    const auto show = folder.StartShow(server);
    ASSERT_TRUE(show->WaitForStdout(folder.PathLine("plain.fs"), 60s)) << show->Stdout();
    ASSERT_EQ(support::Xdotool(server.display(), input), 0);
    EXPECT_TRUE(showtest::EndedAtOnce(*show)) << testing::PrintToString(input);
  }
}

TEST(ShowEnd, EscapeOrACloseRequestEndsInOrder) {
  support::XServer server(320, 240);
  for (const bool escape : {true, false}) {
    ShowFolder folder(15, 60, 4);
    const auto show = folder.StartShow(server);
    ASSERT_TRUE(show->WaitForStdout(folder.PathLine("plain.fs"), 60s)) << show->Stdout();
    if (escape) {
      ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
    } else {
      const unsigned long window = support::WaitForWindow(server.display(), "Lumora2");
      ASSERT_NE(window, 0u);
      support::SendCloseRequest(server.display(), window);
    }
    EXPECT_TRUE(showtest::EndedInOrder(*show)) << (escape ? "Escape" : "close request");
    // The shutdown releases the shader in use.
    EXPECT_EQ(support::CountOf(show->Stdout(), "] unloaded\n"), 1);
  }
}

// SIGTERM, SIGINT and SIGHUP are the system's close message: the same orderly end as a close request,
// whether they come with the first frames or once the show runs.
TEST(ShowEnd, ACloseSignalEndsInOrder) {
  support::XServer server(320, 240);
  struct Case {
    int number;
    bool running;  // after the first pick, else right after the window has opened
  };
  for (const Case c : {Case{SIGTERM, true}, Case{SIGINT, true}, Case{SIGHUP, true}, Case{SIGTERM, false}}) {
    const std::string what = std::string(sigabbrev_np(c.number)) + (c.running ? " running" : " opening");
    ShowFolder folder(15, 60, 4);
    const auto show = folder.StartShow(server);
    ASSERT_TRUE(show->WaitForStdout(c.running ? folder.PathLine("plain.fs") : "INFO: WINDOW: ", 60s))
        << show->Stdout();
    ASSERT_EQ(kill(show->pid(), c.number), 0);
    EXPECT_TRUE(showtest::EndedInOrder(*show)) << what;
    EXPECT_EQ(support::CountOf(show->Stdout(), "] unloaded\n"), 1) << what;
  }
}

// Keys that type nothing, clicks and the wheel leave the show running; F12 saves the frame into the
// program folder; a release of space while Alt is held picks again.
TEST(ShowEnd, InputThatTypesNothingLeavesItRunning) {
  support::XServer server(320, 240);
  ShowFolder folder(15, 60, 4);
  const auto show = folder.StartShow(server);
  const std::string path = folder.PathLine("plain.fs");
  ASSERT_TRUE(show->WaitForStdout(path, 60s)) << show->Stdout();
  const std::string display = server.display();
  ASSERT_EQ(support::Xdotool(display, {"key", "Left", "shift", "Return", "Tab", "BackSpace", "ctrl+a", "F1"}),
            0);
  ASSERT_EQ(support::Xdotool(display, {"click", "1", "click", "4"}), 0);
  // A release counts when the key was down at the poll before: the screenshot line shows a frame has
  // passed with space held.
  ASSERT_EQ(support::Xdotool(display, {"keydown", "alt", "keydown", "space", "key", "F12"}), 0);
  ASSERT_TRUE(show->WaitForStdout("INFO: Screenshot taken: screenshot000.png\n")) << show->Stdout();
  EXPECT_TRUE(folder.Exists("screenshot000.png"));
  ASSERT_EQ(support::Xdotool(display, {"keyup", "space", "keyup", "alt"}), 0);
  ASSERT_TRUE(show->WaitForStdoutCount(path, 2)) << show->Stdout();
  ASSERT_EQ(support::Xdotool(display, {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(*show));
  EXPECT_EQ(support::CountOf(show->Stdout(), path), 2);
}

// The layer logs a window that cannot open at its error level, which ends the process before any
// other step of the set-up: without a display, and where OpenGL stops short of 3.3.
TEST(ShowEnd, AWindowThatCannotOpenEndsWithExitCode1) {
  support::XServer server(320, 240);
  std::vector<std::string> withoutGl33 = server.Env();
  withoutGl33.push_back("MESA_GL_VERSION_OVERRIDE=3.2");
  for (const std::vector<std::string> &env : {std::vector<std::string>{"DISPLAY="}, withoutGl33}) {
    ShowFolder folder(15, 60, 4);
    const support::Result result = folder.Run({"/s"}, {.env = env});
    EXPECT_EQ(result.exitCode, 1) << env.back();
    EXPECT_NE(result.out.find("\nERROR: WINDOW: "), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("\nHere!\r\n")) << result.out;
    EXPECT_EQ(result.out.find("No Monitors"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("!!@"), std::string::npos) << result.out;
  }
}
