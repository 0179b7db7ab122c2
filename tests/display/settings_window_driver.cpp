/*
 * Helpers and a fixture for driving the settings window through screenshots and xdotool. GUI style
 * colours become the background checks that Blank and HasText apply to cropped screenshots. Open
 * moves the pointer, starts the program with the X server's environment plus any extra entries,
 * finds its window by title, records the window's geometry and waits for the first frame. Shot,
 * WaitFor and MoveTo all rely on the window id and geometry that Open stores, so Open must run
 * before them, and End waits on the child that Open created.
 */
#include "settings_window_driver.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "gui.h"

namespace fs = std::filesystem;

namespace dialogtest {

using namespace std::chrono_literals;

// The style value packs colour as 0xRRGGBBAA; the shifts keep the top three bytes and drop alpha,
// so 0xF5F5F5FF gives 245, 245, 245.
Rgb StyleRgb(int control, int property) {
  const auto v = static_cast<unsigned>(GuiGetStyle(control, property));
  return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8)};
}
// This is read once, during static initialisation, so a style changed later does not reach it.
const Rgb kBackground = StyleRgb(DEFAULT, BACKGROUND_COLOR);

int CountOther(const Picture &p, Rgb colour) {
  int count = 0;
  for (const Rgb &pixel : p.pixels) count += !(pixel == colour);
  return count;
}
bool Blank(const Picture &p) { return CountOther(p, kBackground) == 0; }
// More than 20 differing pixels are needed, so a few stray pixels do not count as text.
bool HasText(const Picture &p) { return p.pixels.front() == kBackground && CountOther(p, kBackground) > 20; }
bool Same(const Picture &a, const Picture &b) { return a.pixels == b.pixels; }

Picture Crop(const Picture &p, int left, int top, Area area) {
  Picture part{area.width, area.height, {}};
  for (int y = 0; y < area.height; ++y)
    for (int x = 0; x < area.width; ++x) part.pixels.push_back(p.At(left + area.x + x, top + area.y + y));
  return part;
}

std::string PathWithStandInZenity() { return "PATH=" STANDIN_ZENITY_DIR ":" + std::string(getenv("PATH")); }

void SettingsWindowDriver::Open(const Start &start) {
  Xdotool({"mousemove", std::to_string(start.pointer.x), std::to_string(start.pointer.y)});
  std::vector<std::string> env = server_.Env();
  env.insert(env.end(), start.env.begin(), start.env.end());
  // An empty start.program falls back to the copy in the program folder; the working directory is
  // "/".
  program_ = std::make_unique<support::Child>(
      std::vector<std::string>{start.program.empty() ? folder_.program().string() : start.program.string()},
      support::ChildOptions{.cwd = "/", .env = env, .asNobody = start.asNobody});
  window_ = support::WaitForWindow(server_.display(), "Lumora Settings");
  // A failed ASSERT here returns only from Open, so the printed stdout is what shows why no window
  // appeared.
  ASSERT_NE(window_, 0u) << program_->Stdout();
  geometry_ = support::WindowGeometry(server_.display(), window_);
  // ASSERT_TRUE on the optional checks only that some picture matched within the wait.
  ASSERT_TRUE(WaitFor(start.firstFrame, start.shows));
}

void SettingsWindowDriver::Xdotool(const std::vector<std::string> &args) {
  ASSERT_EQ(support::Xdotool(server_.display(), args), 0);
}

void SettingsWindowDriver::MoveTo(int x, int y) {
  // With --window, x and y count from the window's top left corner, not the screen's.
  Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
}

void SettingsWindowDriver::ClickAt(int x, int y) {
  MoveTo(x, y);
  Xdotool({"click", "1"});
}

void SettingsWindowDriver::StartChooser(const fs::path &args) {
  ClickAt(kChooserX, kChooserY);
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists(args) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(fs::exists(args)) << "the chooser did not start";
}

Picture SettingsWindowDriver::Shot(Area area) const {
  // The crop uses the geometry recorded in Open, so a window that has moved since then would be
  // cropped at its old place.
  return Crop(support::Screenshot(server_.display()), geometry_.x, geometry_.y, area);
}

std::optional<Picture> SettingsWindowDriver::WaitFor(
    Area area, const std::function<bool(const Picture &)> &holds) const {
  const auto end = std::chrono::steady_clock::now() + 20s;
  // The do-while takes at least one shot, even when the deadline has already passed.
  do {
    Picture p = Shot(area);
    if (holds(p)) return p;
    std::this_thread::sleep_for(20ms);
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

int SettingsWindowDriver::End() {
  // Wait gives no value after 30 s without an exit, and End then reports -1000.
  const std::optional<int> code = program_->Wait(30s);
  EXPECT_TRUE(program_->Stdout().ends_with("\nHere!\r\n")) << program_->Stdout();
  return code.value_or(-1000);
}

}  // namespace dialogtest
