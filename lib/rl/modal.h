// What a modal window of another program (the folder chooser) needs of the layer's window: its id to
// attach to, its events processed while the modal window holds it, and word when the system is ending
// the program.
#pragma once

namespace rl {

// The window's X11 id; 0 while no window is open.
unsigned long ModalOwnerId();
// Processes the window's pending events without waiting, as the desktop does for the owner of a modal
// window: the window manager's pings are answered, the pointer follows and a close request is kept
// for the next frame, while presses, releases and typed characters are dropped. Nothing is drawn.
// True once a close signal has come while the window is open: the system is ending the program, and
// nobody may be there to answer, so the modal window should end now. A close request from the window
// manager is only kept, as the person asked to close the window, not the chooser in front of it.
// Does nothing and gives false while no window is open.
bool PollEventsHeld();

}  // namespace rl
