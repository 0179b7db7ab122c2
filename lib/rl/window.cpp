#include "window.h"

#include <GLFW/glfw3.h>
#include <epoxy/gl.h>

#include <utility>
#include <vector>

#include "batch.h"
#include "close_signals.h"
#include "input.h"
#include "rl.h"
#include "rl_native.h"
#include "shaders.h"
#include "timing.h"

namespace rl {

namespace {

unsigned int configFlags = 0;
GLFWwindow *window = nullptr;
int width = 0;
int height = 0;
bool iconified = false;
std::vector<void (*)()> releases;  // of the open window's objects that other libraries made

// glfwWaitEvents waits on through a signal; a wait with a timeout ends at one, and the timeout bounds
// how late a minimised window sees a signal that lands just before the wait or on another thread.
constexpr double kMinimisedWaitSeconds = 0.1;

void OnGlfwError(int code, const char *description) {
  TraceLog(LOG_WARNING, "GLFW: %s (error 0x%x)", description, code);
}

void OnFramebufferSize(GLFWwindow *, int w, int h) {
  width = w;
  height = h;
  BatchSetWindowSize(w, h);
}

void OnIconify(GLFWwindow *, int minimised) { iconified = minimised == GLFW_TRUE; }

// The exit key, the window manager's close message, or a close signal.
bool CloseRequested() { return glfwWindowShouldClose(window) || CloseSignalReceived(); }

void SetHints() {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);  // shown once it is in place
  glfwWindowHint(GLFW_DECORATED, (configFlags & FLAG_WINDOW_UNDECORATED) ? GLFW_FALSE : GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, (configFlags & FLAG_WINDOW_RESIZABLE) ? GLFW_TRUE : GLFW_FALSE);
  if (configFlags & FLAG_MSAA_4X_HINT) glfwWindowHint(GLFW_SAMPLES, 4);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
}

}  // namespace

GLFWwindow *MainWindow() { return window; }

void ReleaseAtCloseWindow(void (*release)()) { releases.push_back(release); }

}  // namespace rl

using namespace rl;

void SetConfigFlags(unsigned int flags) { configFlags = flags; }

void InitWindow(int w, int h, const char *title) {
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) TraceLog(LOG_ERROR, "WINDOW: GLFW cannot start, so no window can open");
  GLFWmonitor *monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode *mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
  if (!mode) TraceLog(LOG_ERROR, "WINDOW: no monitor found");
  if (w == 0) w = mode->width;
  if (h == 0) h = mode->height;

  SetHints();
  window = glfwCreateWindow(w, h, title, nullptr, nullptr);
  if (!window) TraceLog(LOG_ERROR, "WINDOW: the window with an OpenGL 3.3 core context cannot be created");
  InputAttach(window, w, h);
  int monitorX, monitorY;
  glfwGetMonitorPos(monitor, &monitorX, &monitorY);
  glfwSetWindowPos(window, monitorX + (mode->width - w) / 2, monitorY + (mode->height - h) / 2);
  glfwSetFramebufferSizeCallback(window, OnFramebufferSize);
  glfwSetWindowIconifyCallback(window, OnIconify);
  width = w;
  height = h;
  iconified = false;

  glfwMakeContextCurrent(window);
  glfwSwapInterval((configFlags & FLAG_VSYNC_HINT) ? 1 : 0);
  ShadersInit();
  BatchInit(w, h);
  // The real pointer stays unknown here: a window that maps under a resting pointer learns its spot
  // from the enter report at the first poll. The show's moves and HideCursor take it as known.
  glfwShowWindow(window);
  CloseSignalsAttach();
  TimingStart();

  TraceLog(LOG_INFO, "WINDOW: %i x %i window opened on a %i x %i display", w, h, mode->width, mode->height);
  TraceLog(LOG_INFO, "GL: vendor %s", reinterpret_cast<const char *>(glGetString(GL_VENDOR)));
  TraceLog(LOG_INFO, "GL: renderer %s", reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
  TraceLog(LOG_INFO, "GL: version %s", reinterpret_cast<const char *>(glGetString(GL_VERSION)));
  TraceLog(LOG_INFO, "GL: GLSL %s", reinterpret_cast<const char *>(glGetString(GL_SHADING_LANGUAGE_VERSION)));
}

// Without FLAG_WINDOW_ALWAYS_RUN a minimised window sleeps here until it is restored or asked to close.
bool WindowShouldClose(void) {
  if (!window) return true;
  if (!(configFlags & FLAG_WINDOW_ALWAYS_RUN))
    while (iconified && !CloseRequested()) glfwWaitEventsTimeout(kMinimisedWaitSeconds);
  return CloseRequested();
}

void CloseWindow(void) {
  if (!window) return;
  for (void (*release)() : std::exchange(releases, {})) release();
  BatchClose();
  ShadersClose();
  glfwDestroyWindow(window);
  window = nullptr;
  glfwTerminate();
  CloseSignalsDetach();
  TraceLog(LOG_INFO, "WINDOW: closed");
}

bool IsWindowReady(void) { return window != nullptr; }

void SetWindowPosition(int x, int y) {
  glfwSetWindowPos(window, x, y);
  InputResyncPointer(window);
}

// The viewport and projection follow at once. Mesa's software path takes a new drawable size only at a
// buffer swap, so one swap here lets the next frame fill the new size. That swap presents the back
// buffer, which holds what was drawn before or whatever the driver gives a new buffer, so it is
// cleared to opaque black first.
void SetWindowSize(int w, int h) {
  glfwSetWindowSize(window, w, h);
  BatchClearWindow(BLACK);
  glfwSwapBuffers(window);
  width = w;
  height = h;
  BatchSetWindowSize(w, h);
  InputResyncPointer(window);
}

int GetScreenWidth(void) { return width; }
int GetScreenHeight(void) { return height; }

void HideCursor(void) {
  glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
  InputResyncPointer(window);
}
