// What the layer offers beyond the raylib names, for the libraries beside it and the program's
// start-up: the close signals of the process, the window as a modal window of another program (the
// folder chooser) needs it, and the release of GL objects that other libraries make in the window.
#pragma once

namespace rl {

// Close signals ----------------------------------------------------------------------------------

// SIGTERM, SIGINT and SIGHUP are the system's close message on this platform. Start-up calls this
// first: the three get their default action back (a starter may have left them ignored) and are
// blocked, so that one that comes before any window waits, pending, instead of ending the process
// before "Here!". Start-up looks for one with CloseSignalPending once the settings are loaded; a
// window that opens takes them over as its close request and hands them back blocked when it closes.
void HoldCloseSignals();
// A close signal is pending: it came while no window was open.
bool CloseSignalPending();

// The window as the owner of a modal window --------------------------------------------------------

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

// GL objects of other libraries ----------------------------------------------------------------------

// GL objects that a library on top of the layer makes in the window's context end with the window:
// the library hands the layer their release, and makes them again in a later window that needs them.
// Calls `release` once, in the CloseWindow of the window that is open now, while its context is
// still current.
void ReleaseAtCloseWindow(void (*release)());

}  // namespace rl
