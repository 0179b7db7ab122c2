// Looking at and driving an X display from a test: screenshots, windows by name, the work area that
// a window manager would announce, close requests, the pointer, and xdotool.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

using namespace std::chrono_literals;

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb &) const = default;
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // rows from the top

  Rgb At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
  void SavePng(const std::filesystem::path &path) const;
};

struct Geometry {
  int x, y, width, height;  // the window's inside, in root coordinates
  bool operator==(const Geometry &) const = default;
};

// The whole root window as it shows now.
Picture Screenshot(const std::string &display);

// The top-level window whose name is `name` once it is viewable; 0 when the time runs out.
unsigned long WaitForWindow(const std::string &display, const std::string &name,
                            std::chrono::milliseconds timeout = 30s);
Geometry WindowGeometry(const std::string &display, unsigned long window);
// Asks the window to close, as a window manager's close box does (WM_DELETE_WINDOW).
void SendCloseRequest(const std::string &display, unsigned long window);

// Marks the window minimised, as a window manager does (WM_STATE IconicState); no window manager is
// needed for the window's own program to take it so.
void MarkMinimised(const std::string &display, unsigned long window);

// Pings the window as a window manager does (_NET_WM_PING) and waits for the answer on the root
// window: true when it comes within `timeout`.
bool AnswersPing(const std::string &display, unsigned long window, std::chrono::milliseconds timeout = 10s);

// Announces a window manager with the work area (x, y, width, height) on the root window.
void SetWorkArea(const std::string &display, int x, int y, int width, int height);

struct Point {
  int x, y;
  bool operator==(const Point &) const = default;
};
Point PointerPosition(const std::string &display);

// Runs xdotool on the display with `args`; its exit code.
int Xdotool(const std::string &display, const std::vector<std::string> &args);

}  // namespace support
