// The settings window of the built program, in a temporary program folder, on an X server of the
// test's own: where its controls lie, how its pixels read, and a fixture that starts it, drives it
// through xdotool, looks at it through screenshots and waits for its end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "program_folder.h"
#include "x_server.h"
#include "x_tools.h"

namespace dialogtest {

using support::Picture;
using support::Rgb;

constexpr const char *kSettingsFile = "lumorasettings.dat";

// A part of the window, in window pixels.
struct Area {
  int x, y, width, height;
};
constexpr Area kHelpLabel{1, 280, 248, 20};  // left of "Done"

// Window pixels: slider rows, a point over no control, the text box, the two buttons.
constexpr int kFpsY = 20;
constexpr int kRuntimeY = 55;
constexpr int kDownScaleY = 90;
constexpr int kOffX = 150, kOffY = 240;
constexpr int kTextBoxX = 100, kTextBoxY = 147;
constexpr int kChooserX = 60, kChooserY = 182;
constexpr int kDoneX = 270, kDoneY = 282;

Rgb StyleRgb(int control, int property);
extern const Rgb kBackground;  // the window's, on which text and controls are drawn

int CountOther(const Picture &p, Rgb colour);
bool Blank(const Picture &p);  // background only
// Text drawn over the background: the first pixel shows the background, more than a few others do not.
// A uniform picture of another colour, as a window shows before its first frame, holds none.
bool HasText(const Picture &p);
bool Same(const Picture &a, const Picture &b);

// `area` of a picture whose top left corner lies at (left, top).
Picture Crop(const Picture &p, int left, int top, Area area);

// The PATH entry of an environment that finds the stand-in zenity of tests/fixtures/gui first.
std::string PathWithStandInZenity();

// How Open starts the program and knows its first frame.
struct Start {
  std::vector<std::string> env;  // added to the X server's
  std::filesystem::path program;  // empty: the copy in the test's program folder
  bool asNobody = false;          // the program runs as nobody (support::ChildOptions)
  // Where the pointer rests meanwhile, in screen pixels; by default outside the window, where a move
  // to where it already is would be no movement.
  support::Point pointer{0, 0};
  // The first frame is the first picture of `firstFrame` for which `shows` holds: by default a point
  // over no control shows the background.
  Area firstFrame{kOffX, kOffY, 1, 1};
  std::function<bool(const Picture &)> shows = Blank;
};

class SettingsWindowDriver : public ::testing::Test {
 protected:
  // Starts the program without arguments and waits for its first frame, so that the input which
  // follows finds the window ready for it.
  void Open(const Start &start = {});
  void Xdotool(const std::vector<std::string> &args);
  void MoveTo(int x, int y);
  void ClickAt(int x, int y);
  // Clicks the chooser button and waits until the chooser has started, which a stand-in zenity shows
  // by writing its arguments to `args`.
  void StartChooser(const std::filesystem::path &args);
  Picture Shot(Area area) const;
  // The first picture of `area` for which `holds` is true; nothing when none comes in a generous while.
  std::optional<Picture> WaitFor(Area area, const std::function<bool(const Picture &)> &holds) const;
  // Waits for the program's end: its exit code, after checking that "Here!" was its last line.
  int End();

  support::XServer server_;
  support::ProgramFolder folder_;
  std::unique_ptr<support::Child> program_;
  unsigned long window_ = 0;
  support::Geometry geometry_{};
};

}  // namespace dialogtest
