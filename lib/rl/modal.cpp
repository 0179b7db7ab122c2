/*
 * Serves a modal window of another program on top of the layer's window: it supplies the X11 id to
 * attach to, and a poll that reports close signals.
 */
#include "rl_native.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include "close_signals.h"
#include "input.h"
#include "window.h"

namespace rl {

unsigned long ModalOwnerId() { return MainWindow() ? glfwGetX11Window(MainWindow()) : 0; }

bool PollEventsHeld() {
  if (!MainWindow()) return false;
  InputPollHeld();
  return CloseSignalReceived();
}

}  // namespace rl
