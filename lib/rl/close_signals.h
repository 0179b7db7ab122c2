// The window's part of the close signals (SIGTERM, SIGINT and SIGHUP; rl_native.h holds start-up's
// part and the reason): while the window is open they are its close request.
#pragma once

namespace rl {

// InitWindow's part, once the window and its context exist: the three signals are caught and
// unblocked. Driver threads started with the context keep the mask they were born with, so where the
// process had them blocked, they come to this thread and cut short its wait for events.
void CloseSignalsAttach();
// CloseWindow's part: the mask as it was before the window. The handler stays, since a thread started
// while the window was open may still take a signal; it only sets the flag, which the next window clears.
void CloseSignalsDetach();
// A close signal has come since the window opened.
bool CloseSignalReceived();

}  // namespace rl
