// What a modal window of another program (the folder chooser) needs of the layer's window: its id to
// attach to, and its events processed while the modal window holds it.
#pragma once

namespace rl {

// The window's X11 id; 0 while no window is open.
unsigned long ModalOwnerId();
// Processes the window's pending events without waiting, as the desktop does for the owner of a modal
// window: the window manager's pings are answered, the pointer follows and a close request is kept
// for the next frame, while presses, releases and typed characters are dropped. Nothing is drawn.
// Does nothing while no window is open.
void PollEventsHeld();

}  // namespace rl
