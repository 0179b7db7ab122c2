#include "input.h"

#include <GLFW/glfw3.h>

#include <array>
#include <cstdint>
#include <vector>

#include "rl.h"
#include "screenshot.h"

namespace rl {

namespace {

constexpr int kKeys = 512;
constexpr int kButtons = 8;

// Key and button states, with the key states before the last poll, and what went down or up
// during the last poll: a press and its release that come in one poll (a quick tap, a touchpad
// click) still count as a press, and for a button as a release too.
std::array<uint8_t, kKeys> keys;
std::array<uint8_t, kKeys> previousKeys;
std::array<uint8_t, kKeys> keysWentDown;
std::array<uint8_t, kButtons> buttons;
std::array<uint8_t, kButtons> buttonsWentDown;
std::array<uint8_t, kButtons> buttonsWentUp;
std::vector<int> typed;  // the characters of the last poll
size_t nextTyped = 0;
int exitKey = KEY_ESCAPE;
bool held = false;  // a modal window of another program holds this one (InputPollHeld)

Vector2 mouse;                // the stored position, window pixels
double lastRealX, lastRealY;  // the last real pointer position known, screen pixels
int windowX, windowY;         // the window's position as far as the event stream has reported it

bool InRange(int code, int count) { return code >= 0 && code < count; }

// While held, a press is dropped and a release only ends the down state: nothing done meanwhile
// counts, and no key or button stays down or comes up later because of it.
void OnKey(GLFWwindow *window, int key, int, int action, int) {
  if (!InRange(key, kKeys)) return;  // GLFW_KEY_UNKNOWN (-1) for keys it has no code for
  if (held && action != GLFW_RELEASE) return;
  keys[key] = action != GLFW_RELEASE;
  if (action != GLFW_PRESS) return;
  keysWentDown[key] = 1;
  if (key == exitKey) glfwSetWindowShouldClose(window, GLFW_TRUE);
  if (key == KEY_F12) RequestScreenshot();
}

void OnChar(GLFWwindow *, unsigned int codepoint) {
  if (held) return;
  // GLFW already drops control characters and what is typed with Ctrl or Alt held.
  if (codepoint < 32 || (codepoint >= 127 && codepoint <= 159)) return;
  typed.push_back(static_cast<int>(codepoint));
}

// A release counts only for a button seen down, so one pressed while held never comes up.
void OnMouseButton(GLFWwindow *, int button, int action, int) {
  if (!InRange(button, kButtons) || (held && action == GLFW_PRESS)) return;
  const bool wasDown = buttons[button];
  buttons[button] = action == GLFW_PRESS;
  if (held) return;
  if (action == GLFW_PRESS)
    buttonsWentDown[button] = 1;
  else if (wasDown)
    buttonsWentUp[button] = 1;
}

// GLFW reports the pointer relative to the window. Made absolute with the window position of the same
// moment in the event stream, a report of the last known real position is no movement: so once the
// real position is known (InputResyncPointer), the report that comes when the window maps under a
// resting pointer leaves the stored position alone. Until then every report counts.
void OnCursor(GLFWwindow *, double x, double y) {
  const double screenX = windowX + x;
  const double screenY = windowY + y;
  if (screenX == lastRealX && screenY == lastRealY) return;
  lastRealX = screenX;
  lastRealY = screenY;
  mouse = {static_cast<float>(x), static_cast<float>(y)};
}

void OnWindowPos(GLFWwindow *, int x, int y) {
  windowX = x;
  windowY = y;
}

// What went down or up and what was typed belongs to one poll; a release seen then is old news too.
void ForgetLastPoll() {
  previousKeys = keys;
  keysWentDown.fill(0);
  buttonsWentDown.fill(0);
  buttonsWentUp.fill(0);
  typed.clear();
  nextTyped = 0;
}

}  // namespace

void InputAttach(GLFWwindow *window, int width, int height) {
  keys.fill(0);
  previousKeys.fill(0);
  keysWentDown.fill(0);
  buttons.fill(0);
  buttonsWentDown.fill(0);
  buttonsWentUp.fill(0);
  typed.clear();
  nextTyped = 0;
  exitKey = KEY_ESCAPE;
  mouse = {static_cast<float>(width / 2), static_cast<float>(height / 2)};
  glfwGetWindowPos(window, &windowX, &windowY);
  lastRealX = lastRealY = -1e9;
  glfwSetKeyCallback(window, OnKey);
  glfwSetCharCallback(window, OnChar);
  glfwSetMouseButtonCallback(window, OnMouseButton);
  glfwSetCursorPosCallback(window, OnCursor);
  glfwSetWindowPosCallback(window, OnWindowPos);
}

void InputResyncPointer(GLFWwindow *window) {
  double x, y;
  int left, top;
  glfwGetCursorPos(window, &x, &y);
  glfwGetWindowPos(window, &left, &top);
  lastRealX = left + x;
  lastRealY = top + y;
}

void InputPoll() {
  ForgetLastPoll();
  glfwPollEvents();
}

void InputPollHeld() {
  held = true;
  glfwPollEvents();
  held = false;
  ForgetLastPoll();
}

}  // namespace rl

using namespace rl;

bool IsKeyPressed(int key) { return InRange(key, kKeys) && keysWentDown[key]; }
bool IsKeyDown(int key) { return InRange(key, kKeys) && keys[key]; }
bool IsKeyReleased(int key) { return InRange(key, kKeys) && !keys[key] && previousKeys[key]; }

int GetKeyPressed(void) { return nextTyped < typed.size() ? typed[nextTyped++] : 0; }

void SetExitKey(int key) { exitKey = key; }

bool IsMouseButtonPressed(int button) { return InRange(button, kButtons) && buttonsWentDown[button]; }
bool IsMouseButtonDown(int button) { return InRange(button, kButtons) && buttons[button]; }
bool IsMouseButtonReleased(int button) { return InRange(button, kButtons) && buttonsWentUp[button]; }

int GetMouseX(void) { return static_cast<int>(mouse.x); }
int GetMouseY(void) { return static_cast<int>(mouse.y); }
Vector2 GetMousePosition(void) { return mouse; }
