#include "modal.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include "input.h"
#include "window.h"

namespace rl {

unsigned long ModalOwnerId() { return MainWindow() ? glfwGetX11Window(MainWindow()) : 0; }

void PollEventsHeld() {
  if (MainWindow()) InputPollHeld();
}

}  // namespace rl
