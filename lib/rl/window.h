// The one window of the layer.
#pragma once

struct GLFWwindow;

namespace rl {

GLFWwindow *MainWindow();  // null while no window is open

}  // namespace rl
