/*
 * Implements the display tests' shared helpers: xdotool runs that fail the test, empty frames and
 * a deadline-bound frame loop, a round trip on GLFW's own X connection, an iconic WM_STATE set
 * over a separate connection, fixture paths, and standard output redirected into a temporary file
 * until Release.
 */
#include "rl_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include "x_tools.h"

// GLFW's own connection to the X server; declared here because glfw3native.h needs Xrandr's headers.
extern "C" Display *glfwGetX11Display(void);

namespace rltest {

void DisplayTest::Xdotool(const std::vector<std::string> &args) {
  ASSERT_EQ(support::Xdotool(server.display(), args), 0);
}

void Frame() {
  BeginDrawing();
  EndDrawing();
}

// A zero timeout runs no frame and returns false.
bool FramesUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    Frame();
    if (done()) return true;
  }
  return false;
}

void SyncWithServer() { XSync(glfwGetX11Display(), False); }

void SetMinimised(const std::string &display, unsigned long window) {
  Display *d = XOpenDisplay(display.c_str());
  ASSERT_TRUE(d);
  const Atom wmState = XInternAtom(d, "WM_STATE", False);
  // WM_STATE holds the state, then an icon window, here none.
  long value[2] = {IconicState, 0};
  XChangeProperty(d, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char *>(value),
                  2);
  XSync(d, False);
  XCloseDisplay(d);
}

std::string Fixture(const std::string &name) { return std::string(RL_FIXTURES) + "/" + name; }

CapturedStdout::CapturedStdout() {
  // Flushing first keeps earlier buffered output out of the file.
  std::fflush(stdout);
  file_ = std::tmpfile();
  saved_ = dup(STDOUT_FILENO);
  dup2(fileno(file_), STDOUT_FILENO);
}

CapturedStdout::~CapturedStdout() {
  if (saved_ >= 0) Release();
}

std::string CapturedStdout::Release() {
  dup2(saved_, STDOUT_FILENO);
  close(saved_);
  // Marks the capture released, so the destructor does not restore stdout a second time.
  saved_ = -1;
  std::string text;
  std::rewind(file_);
  for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
  std::fclose(file_);
  return text;
}

}  // namespace rltest
