// What the display tests of the window-and-drawing layer share: an X server of the test's own for this
// process's windows and xdotool's input, frames, a round trip to the server, captured log lines and the
// fixture files.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "rl.h"
#include "x_server.h"

namespace rltest {

using namespace std::chrono_literals;

class DisplayTest : public ::testing::Test {
 protected:
  DisplayTest() { server.UseInThisProcess(); }
  ~DisplayTest() override { CloseWindow(); }

  // Runs xdotool on the test's X server; a failure fails the test.
  void Xdotool(const std::vector<std::string> &args);

  support::XServer server;
};

void Frame();  // an empty frame: presents, polls input, paces
// Runs frames until `done` holds after one; false when the time runs out first.
bool FramesUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout = 30s);
// Waits until the X server has handled every request of the window's connection: what the last
// frame presented is then on the screen.
void SyncWithServer();

// Marks the window minimised the way a window manager does, in its WM_STATE property.
void SetMinimised(const std::string &display, unsigned long window);

std::string Fixture(const std::string &name);  // the path of a file under tests/fixtures/rl

// Standard output goes to a file from construction until Release(), which gives what was written.
class CapturedStdout {
 public:
  CapturedStdout();
  ~CapturedStdout();
  CapturedStdout(const CapturedStdout &) = delete;
  CapturedStdout &operator=(const CapturedStdout &) = delete;
  std::string Release();

 private:
  std::FILE *file_ = nullptr;
  int saved_ = -1;
};

}  // namespace rltest
