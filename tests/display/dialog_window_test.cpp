// The settings window of the built program, in a temporary program folder, on an X server of the
// test's own: driven by xdotool, looked at through screenshots, judged by the settings file it leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glyph_picture.h"
#include "gui.h"
#include "gui_internal.h"
#include "settings_window_driver.h"

namespace fs = std::filesystem;

namespace {

using namespace dialogtest;

constexpr support::Point kWindowAt{810, 390};  // centred on the 1920 x 1080 screen

class SettingsWindow : public SettingsWindowDriver {
 protected:
  // Presses the left button at fromX on a slider's row, moves to toX and lets go once the window
  // shows the pressed bar with its handle there.
  void Drag(int y, int fromX, int toX) {
    MoveTo(fromX, y);
    Xdotool({"mousedown", "1"});
    MoveTo(toX, y);
    const Rgb pressedBorder = StyleRgb(SLIDER, BORDER_COLOR_PRESSED);
    const Rgb handle = StyleRgb(SLIDER, BASE_COLOR_PRESSED);
    ASSERT_TRUE(WaitFor({60, y, toX - 60 + 1, 1}, [&](const Picture &p) {
      return p.At(0, 0) == pressedBorder && p.At(toX - 60, 0) == handle;
    }));
    Xdotool({"mouseup", "1"});
  }
  std::string Saved() const { return folder_.Read(kSettingsFile); }
  std::string ShaderFolder() const { return folder_.dir().string() + "/shader/"; }
};

TEST_F(SettingsWindow, AtRestShowsEveryControlInItsPlace) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(geometry_, (support::Geometry{kWindowAt.x, kWindowAt.y, 300, 300}));
  // The pointer starts over the text box; away from it the box shows its normal border.
  MoveTo(kOffX, kOffY);
  const Rgb boxBorder = StyleRgb(TEXTBOX, BORDER_COLOR_NORMAL);
  ASSERT_TRUE(WaitFor({5, kTextBoxY, 1, 1}, [&](const Picture &p) { return p.At(0, 0) == boxBorder; }));
  const Picture window = Shot({0, 0, 300, 300});
  window.SavePng(support::ArtefactDir() / "settings-window.png");

  const Area controls[] = {{60, 10, 200, 20}, {60, 45, 200, 20}, {60, 80, 200, 20},
                           {5, 135, 280, 25}, {5, 167, 125, 30}, {250, 270, 40, 25}};
  for (const Area &c : controls) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_FALSE(window.At(c.x, c.y) == kBackground);
    EXPECT_FALSE(window.At(c.x + c.width - 1, c.y + c.height - 1) == kBackground);
    EXPECT_EQ(window.At(c.x - 1, c.y - 1), kBackground);
    EXPECT_EQ(window.At(c.x + c.width, c.y + c.height), kBackground);
  }
  const auto textIn = [&](Area a) { return CountOther(Crop(window, 0, 0, a), kBackground); };
  for (int y : {kFpsY, kRuntimeY, kDownScaleY}) {
    EXPECT_GT(textIn({5, y - 8, 50, 16}), 20) << y;   // "FPS", "Runtime", "DownScale"
    EXPECT_GT(textIn({265, y - 8, 30, 16}), 5) << y;  // the numbers
  }
  EXPECT_GT(textIn({10, 140, 200, 15}), 100);  // the folder text
  EXPECT_EQ(textIn({0, 200, 300, 68}), 0);     // nothing between the chooser and "Done"
  EXPECT_EQ(textIn(kHelpLabel), 0);            // no help text
  // Glyphs in their own shapes, not blocks of ink: the counter of the "o" shows the button.
  EXPECT_TRUE(guitest::ShowsGlyphs(Crop(window, 0, 0, {250, 270, 40, 25}), "Done",
                                   StyleRgb(BUTTON, TEXT_COLOR_NORMAL), StyleRgb(BUTTON, BASE_COLOR_NORMAL)));

  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
  EXPECT_FALSE(folder_.Exists(kSettingsFile));
}

// "Done" right after opening stores the values clamped to the sliders' ranges, Runtime by the
// slider's maps, and the loaded folder text.
struct DoneCase {
  const char *name;
  const char *settings;  // nullptr: no settings file, the built-in defaults
  const char *saved;     // the first three lines saved
};
void PrintTo(const DoneCase &c, std::ostream *out) { *out << c.name; }

class DoneRightAfterOpening : public SettingsWindow, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(DoneRightAfterOpening, SavesTheClampedValues) {
  if (GetParam().settings) folder_.Write(kSettingsFile, GetParam().settings);
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), GetParam().saved + ShaderFolder());
}

INSTANTIATE_TEST_SUITE_P(Settings, DoneRightAfterOpening,
                         ::testing::Values(DoneCase{"Defaults", nullptr, "15\n1\n4\n"},
                                           DoneCase{"InRange", "1\n12\n2", "1\n12\n2\n"},
                                           DoneCase{"OneBelow", "0\n13\n1", "1\n12\n2\n"},
                                           DoneCase{"FarAbove", "120\n100\n20", "60\n60\n8\n"},
                                           DoneCase{"AtTheTop", "60\n61\n8\n/elsewhere/", "60\n60\n8\n"},
                                           DoneCase{"Negative", "-3\n-5\n-1", "1\n1\n2\n"},
                                           DoneCase{"SmallestRuntime", "30\n-2147483648\n3", "30\n60\n3\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsWindow, DoneSavesAtMost63BytesOfTheFolderTextInWholeCharacters) {
  // Program folders whose folder text puts "é" (2 bytes in UTF-8) at bytes 62 and 63, where it no
  // longer fits, and at bytes 61 and 62, where it does and is saved as the single byte E9.
  const std::string prefix = folder_.dir().string() + "/";
  ASSERT_LT(prefix.size(), 60u);
  for (size_t before : {62u, 61u}) {
    const std::string name = std::string(before - prefix.size(), 'x') + "\xC3\xA9-and-more";
    fs::create_directory(folder_ / name);
    fs::copy_file(folder_.program(), folder_ / name / "lumora2");
    ASSERT_NO_FATAL_FAILURE(Open({.program = folder_ / name / "lumora2"}));
    ClickAt(kDoneX, kDoneY);
    EXPECT_EQ(End(), 0);
    const std::string expected =
        prefix + name.substr(0, before - prefix.size()) + (before == 61 ? "\xE9" : "");
    EXPECT_EQ(folder_.Read(name + "/" + kSettingsFile), "15\n1\n4\n" + expected);
  }
}

// A program folder whose name holds a byte that is no UTF-8 loads its settings file and saves over
// it; the folder text keeps that byte through the text box, so the saved folder names the folder.
TEST_F(SettingsWindow, DoneSavesInAProgramFolderWhoseNameIsNoUtf8) {
  const std::string name = "x\xFFy";
  fs::create_directory(folder_ / name);
  fs::copy_file(folder_.program(), folder_ / name / "lumora2");
  folder_.Write(name + "/" + kSettingsFile, "1\n12\n2");
  ASSERT_NO_FATAL_FAILURE(Open({.program = folder_ / name / "lumora2"}));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(folder_.Read(name + "/" + kSettingsFile),
            "1\n12\n2\n" + folder_.dir().string() + "/x\xFFy/shader/");
  // The program and the settings file: no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / name), fs::directory_iterator()), 2);
}

// A program folder that the user may not write, as an install for every user of a system gives:
// "Done" saves into a settings file that the user may write, which stays the same file with the same
// owner, and fails where the file is read-only or there is none.
struct ClosedFolderCase {
  const char *name;
  int mode;  // of the settings file; 0: none
  int exitCode;
};
void PrintTo(const ClosedFolderCase &c, std::ostream *out) { *out << c.name; }

class DoneInAClosedProgramFolder : public SettingsWindow,
                                   public ::testing::WithParamInterface<ClosedFolderCase> {};

TEST_P(DoneInAClosedProgramFolder, SavesOnlyIntoAWritableFile) {
  const ClosedFolderCase &c = GetParam();
  const std::string old = "30\n5\n2\n/elsewhere/";
  if (c.mode) {
    folder_.Write(kSettingsFile, old);
    fs::permissions(folder_ / kSettingsFile, fs::perms(c.mode));
  }
  fs::permissions(folder_.dir(), fs::perms(0555));
  for (fs::path up = folder_.dir().parent_path(); up != up.root_path(); up = up.parent_path()) {
    ASSERT_NE(fs::status(up).permissions() & fs::perms::others_exec, fs::perms::none)
        << up << " keeps nobody from the program folder";
  }
  struct stat before {};
  if (c.mode) {
    ASSERT_EQ(stat((folder_ / kSettingsFile).c_str(), &before), 0);
  }

  ASSERT_NO_FATAL_FAILURE(Open({.asNobody = true}));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), c.exitCode);
  if (c.exitCode == 0) {
    EXPECT_EQ(Saved(), "30\n5\n2\n" + ShaderFolder());
    struct stat after {};
    ASSERT_EQ(stat((folder_ / kSettingsFile).c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
  } else {
    EXPECT_EQ(program_->Stderr(), "Error writing to stream");
    if (c.mode) {
      EXPECT_EQ(Saved(), old);
    } else {
      EXPECT_FALSE(folder_.Exists(kSettingsFile));
    }
  }
  const auto entries = std::distance(fs::directory_iterator(folder_.dir()), fs::directory_iterator());
  EXPECT_EQ(entries, c.mode ? 2 : 1);  // the program and its settings file, if any
}

INSTANTIATE_TEST_SUITE_P(Settings, DoneInAClosedProgramFolder,
                         ::testing::Values(ClosedFolderCase{"WritableFile", 0666, 0},
                                           ClosedFolderCase{"ReadOnlyFile", 0444, 255},
                                           ClosedFolderCase{"NoFile", 0, 255}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsWindow, DraggingTheSlidersChangesTheStoredValues) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // From each handle (15, 1 and 4) to x = 170, the handle's half width counting as 7: 1 + 59 x 103 / 185,
  // the minutes of 103 / 185, and 2 + 6 x 103 / 185.
  ASSERT_NO_FATAL_FAILURE(Drag(kFpsY, 111, 170));
  ASSERT_NO_FATAL_FAILURE(Drag(kRuntimeY, 67, 170));
  ASSERT_NO_FATAL_FAILURE(Drag(kDownScaleY, 129, 170));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), "33\n11\n5\n" + ShaderFolder());
}

// A press held at one spot: 1 + 59 x 22 / 185 = 8.016 on the FPS bar, 2 + 6 x 62 / 185 = 4.01 on the
// DownScale bar.
TEST_F(SettingsWindow, AHeldPressStoresTheValueUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(Drag(kFpsY, 89, 89));
  ASSERT_NO_FATAL_FAILURE(Drag(kDownScaleY, 129, 129));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), "8\n1\n4\n" + ShaderFolder());
}

// The first and last columns of `p`'s only row that show `colour`; -1, -1 when none does.
std::pair<int, int> Columns(const Picture &p, Rgb colour) {
  std::pair<int, int> found{-1, -1};
  for (int x = 0; x < p.width; ++x) {
    if (!(p.At(x, 0) == colour)) continue;
    if (found.first < 0) found.first = x;
    found.second = x;
  }
  return found;
}

// The handles, 15 x 16 at rows 2 to 17 of their bars, where the stored values put them; under the
// pointer the FPS handle turns to the focused colour.
struct HandleCase {
  const char *name;
  const char *settings;
  std::pair<int, int> fps, runtime, downScale;  // first and last columns
};
void PrintTo(const HandleCase &c, std::ostream *out) { *out << c.name; }

class SliderHandles : public SettingsWindow, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(SliderHandles, StandWhereTheValuesPutThem) {
  const HandleCase &c = GetParam();
  folder_.Write(kSettingsFile, c.settings);
  ASSERT_NO_FATAL_FAILURE(Open());
  const Picture window = Shot({0, 0, 300, 300});
  const Rgb handle = StyleRgb(SLIDER, BASE_COLOR_PRESSED);
  const std::pair<int, int> expected[] = {c.fps, c.runtime, c.downScale};
  const int barTops[] = {10, 45, 80};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(barTops[i]);
    EXPECT_EQ(Columns(Crop(window, 0, 0, {0, barTops[i] + 10, 300, 1}), handle), expected[i]);
    const Picture column = Crop(window, 0, 0, {expected[i].first, barTops[i], 1, 20});
    for (int y = 0; y < 20; ++y) EXPECT_EQ(column.At(0, y) == handle, y >= 2 && y <= 17) << y;
  }
  MoveTo(200, kFpsY);
  const Rgb focused = StyleRgb(SLIDER, TEXT_COLOR_FOCUSED);
  EXPECT_TRUE(WaitFor({0, kFpsY, 300, 1}, [&](const Picture &p) { return Columns(p, focused) == c.fps; }));
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SliderHandles,
    ::testing::Values(HandleCase{"Middle", "30\n5\n4", {150, 164}, {134, 148}, {119, 133}},
                      HandleCase{"Top", "60\n61\n8", {244, 258}, {244, 258}, {244, 258}},
                      HandleCase{"Bottom", "1\n1\n2", {61, 75}, {61, 75}, {61, 75}}),
    [](const auto &info) { return std::string(info.param.name); });

// A window that opens under a resting pointer knows where it rests from its first frames.
TEST_F(SettingsWindow, AClickOnDoneUnderARestingPointerStores) {
  ASSERT_NO_FATAL_FAILURE(Open({.pointer = {kWindowAt.x + kDoneX, kWindowAt.y + kDoneY}}));
  Xdotool({"click", "1"});
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), "15\n1\n4\n" + ShaderFolder());
}

TEST_F(SettingsWindow, APointerRestingOverTheFpsSliderShowsItsHelp) {
  ASSERT_NO_FATAL_FAILURE(Open({.pointer = {kWindowAt.x + 160, kWindowAt.y + kFpsY}}));
  const std::optional<Picture> help = WaitFor(kHelpLabel, HasText);
  ASSERT_TRUE(help);
  // "Framerate of the shader" by its width: the other helps are far wider.
  int first = help->width, last = -1;
  for (int y = 0; y < help->height; ++y) {
    for (int x = 0; x < help->width; ++x) {
      if (help->At(x, y) == kBackground) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  EXPECT_NEAR(last - first + 1, GuiMeasureText("Framerate of the shader"), 2);
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
}

// A close signal (SIGTERM) is the system's close message, as a close request is the window manager's.
enum class Closing { Escape, CloseRequest, CloseSignal };
const char *NameOf(Closing c) {
  switch (c) {
    case Closing::Escape: return "Escape";
    case Closing::CloseRequest: return "CloseRequest";
    case Closing::CloseSignal: return "CloseSignal";
  }
  return "";
}
void PrintTo(Closing c, std::ostream *out) { *out << NameOf(c); }

class ClosingTheWindow : public SettingsWindow, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTheWindow, DiscardsEveryEdit) {
  for (const char *settings : {static_cast<const char *>(nullptr), "30\n5\n2\n/elsewhere/"}) {
    SCOPED_TRACE(settings ? "with a settings file" : "without a settings file");
    if (settings) folder_.Write(kSettingsFile, settings);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Drag(kFpsY, 111, 170));
    if (GetParam() == Closing::Escape)
      Xdotool({"key", "Escape"});
    else if (GetParam() == Closing::CloseRequest)
      support::SendCloseRequest(server_.display(), window_);
    else
      ASSERT_EQ(kill(program_->pid(), SIGTERM), 0);
    EXPECT_EQ(End(), 0);
    if (settings)
      EXPECT_EQ(Saved(), settings);
    else
      EXPECT_FALSE(folder_.Exists(kSettingsFile));
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, ClosingTheWindow,
                         ::testing::Values(Closing::Escape, Closing::CloseRequest, Closing::CloseSignal),
                         [](const auto &info) { return std::string(NameOf(info.param)); });

// A minimised window draws nothing and waits for events; a close signal still ends that wait.
TEST_F(SettingsWindow, ACloseSignalEndsTheWaitOfAMinimisedWindow) {
  const std::string settings = "30\n5\n2\n/elsewhere/";
  folder_.Write(kSettingsFile, settings);
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(Drag(kFpsY, 111, 170));
  MoveTo(kOffX, kOffY);
  ASSERT_TRUE(WaitFor(kHelpLabel, Blank));
  support::MarkMinimised(server_.display(), window_);
  // The window has stopped drawing: a hover over a slider no longer brings its help. Events come in
  // order, so the first answer to a ping shows the minimised state and the hover taken; the second
  // comes from a later round of event processing, and a frame drawn between the two, which would show
  // the help, has been presented by then (its buffer swap is sent before that answer).
  MoveTo(100, kFpsY);
  ASSERT_TRUE(support::AnswersPing(server_.display(), window_));
  ASSERT_TRUE(support::AnswersPing(server_.display(), window_));
  EXPECT_TRUE(Blank(Shot(kHelpLabel)));
  ASSERT_EQ(kill(program_->pid(), SIGTERM), 0);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), settings);
}

TEST_F(SettingsWindow, HoveringASliderShowsItsHelp) {
  ASSERT_NO_FATAL_FAILURE(Open());
  std::optional<Picture> fps, runtime;
  const auto expectBlankAt = [&](int x, int y) {
    MoveTo(x, y);
    EXPECT_TRUE(WaitFor(kHelpLabel, Blank)) << x << ", " << y;
  };
  const auto expectFpsAt = [&](int x, int y) {
    MoveTo(x, y);
    EXPECT_TRUE(WaitFor(kHelpLabel, [&](const Picture &p) { return Same(p, *fps); })) << x << ", " << y;
  };

  MoveTo(60, 10);
  ASSERT_TRUE(fps = WaitFor(kHelpLabel, HasText));
  expectBlankAt(59, 20);
  expectFpsAt(260, 30);
  expectBlankAt(261, 20);
  expectFpsAt(160, kFpsY);
  expectBlankAt(100, 31);
  MoveTo(160, kRuntimeY);
  ASSERT_TRUE(runtime = WaitFor(kHelpLabel, [&](const Picture &p) { return HasText(p) && !Same(p, *fps); }));
  expectBlankAt(150, 38);  // between the sliders
  MoveTo(160, kDownScaleY);
  EXPECT_TRUE(WaitFor(kHelpLabel,
                      [&](const Picture &p) { return HasText(p) && !Same(p, *fps) && !Same(p, *runtime); }));
  expectBlankAt(160, 101);
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
}

TEST_F(SettingsWindow, DownScaleHelpShowsTheSlidersValue) {
  folder_.Write(kSettingsFile, "15\n1\n4");
  ASSERT_NO_FATAL_FAILURE(Open());
  MoveTo(129, kDownScaleY);
  const std::optional<Picture> four = WaitFor(kHelpLabel, HasText);
  ASSERT_TRUE(four);
  // Held at 170 the value is 5.3, so 5; the pointer stays over the slider all along.
  ASSERT_NO_FATAL_FAILURE(Drag(kDownScaleY, 129, 170));
  const std::optional<Picture> five =
      WaitFor(kHelpLabel, [&](const Picture &p) { return HasText(p) && !Same(p, *four); });
  ASSERT_TRUE(five);
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);

  // The same help in a window that opens with 5.
  folder_.Write(kSettingsFile, "15\n1\n5");
  ASSERT_NO_FATAL_FAILURE(Open());
  MoveTo(170, kDownScaleY);
  EXPECT_TRUE(WaitFor(kHelpLabel, [&](const Picture &p) { return Same(p, *five); }));
  Xdotool({"key", "Escape"});
  EXPECT_EQ(End(), 0);
}

// Enter ends the editing; without it the press on "Done" ends it, and the release stores.
TEST_F(SettingsWindow, TypedFolderTextIsSaved) {
  for (bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter, then Done" : "Done while editing");
    ASSERT_NO_FATAL_FAILURE(Open());
    ClickAt(kTextBoxX, kTextBoxY);
    // While editing, the box is filled; a spot right of the text shows it.
    const Rgb editing = StyleRgb(TEXTBOX, BASE_COLOR_PRESSED);
    const Area spot{282, 138, 1, 1};
    ASSERT_TRUE(WaitFor(spot, [&](const Picture &p) { return p.At(0, 0) == editing; }));
    Xdotool({"type", "--delay", "50", "my shaderz"});
    Xdotool({"key", "BackSpace"});
    if (enter) {
      Xdotool({"key", "Return"});
      ASSERT_TRUE(WaitFor(spot, Blank));
    }
    ClickAt(kDoneX, kDoneY);
    EXPECT_EQ(End(), 0);
    EXPECT_EQ(Saved(), "15\n1\n4\n" + ShaderFolder() + "my shader");
  }
}

// A stand-in zenity first on PATH records its arguments and gives a fixed answer.
struct ChooserCase {
  const char *name;
  const char *folder;  // created in the program folder when not empty
  bool absolute;       // the answer names it by its absolute path, else relative to the program folder
  int exitCode;
  bool replaces;
};
void PrintTo(const ChooserCase &c, std::ostream *out) { *out << c.name; }

class FolderChooser : public SettingsWindow, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(FolderChooser, AnAnswerOfMoreThanBlanksReplacesTheFolderText) {
  const ChooserCase &c = GetParam();
  std::string answer;
  if (*c.folder) {
    folder_.MakeFolder(c.folder);
    answer = c.absolute ? (folder_ / c.folder).string() : c.folder;
  }
  const fs::path args = folder_ / "zenity-args";
  ASSERT_NO_FATAL_FAILURE(Open({.env = {PathWithStandInZenity(), "STANDIN_ARGS=" + args.string(),
                                         "STANDIN_ANSWER=" + answer + "\n",
                                         "STANDIN_EXIT=" + std::to_string(c.exitCode)}}));
  ASSERT_NO_FATAL_FAILURE(StartChooser(args));
  // The chooser drops clicks while it is open: the help text shows that frames run again.
  MoveTo(160, kFpsY);
  ASSERT_TRUE(WaitFor(kHelpLabel, HasText));
  ClickAt(kDoneX, kDoneY);
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Saved(), "15\n1\n4\n" + (c.replaces ? answer : ShaderFolder()));

  std::ifstream file(args, std::ios::binary);
  const std::string given{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(given.find(std::string("--title=Pick Shader Dir") + '\0'), std::string::npos) << given;
  EXPECT_NE(given.find("--filename=" + ShaderFolder() + '\0'), std::string::npos) << given;
}

INSTANTIATE_TEST_SUITE_P(Settings, FolderChooser,
                         ::testing::Values(ChooserCase{"Answer", "picked", true, 0, true},
                                           ChooserCase{"Cancel", "", false, 1, false},
                                           ChooserCase{"Blanks", " \t ", false, 0, false},
                                           ChooserCase{"SurroundingBlanks", "  picked  ", false, 0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsWindowWithoutDisplay, EndsWithExitCode1AndStoresNothing) {
  support::ProgramFolder folder;
  const support::Result result = folder.Run({}, {.env = {"DISPLAY="}});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("ERROR: "), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.ends_with("\nHere!\r\n")) << result.out;
  EXPECT_FALSE(folder.Exists(kSettingsFile));
}

}  // namespace
