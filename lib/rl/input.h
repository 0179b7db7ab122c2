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
// Polls the events while a modal window of another program holds this one: the pointer follows and
// a close request is kept, while presses, releases and typed characters go nowhere (Escape closes
// nothing, F12 takes no picture) and, as after a poll, nothing counts as having just gone down or up.
void InputPollHeld();

}  // namespace rl
