// Keyboard and pointer state of the window, fed by GLFW's callbacks during the event poll.
#pragma once

struct GLFWwindow;

namespace rl {

// Installs the callbacks and starts the pointer at the window's centre, with the real pointer
// unknown. Call it right after the window is created, before it moves.
void InputAttach(GLFWwindow *window, int width, int height);
// Takes the pointer's real position as the last one known: a report of that spot is no movement.
void InputResyncPointer(GLFWwindow *window);
// Copies the key and button states to the previous-state tables, empties the typed-character queue
// and polls the events.
void InputPoll();

}  // namespace rl
