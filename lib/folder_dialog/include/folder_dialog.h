// The system's folder chooser, modal, offering the tinyfiledialogs 3.8 name for it.
#pragma once

// Shows the chooser with `aTitle` and `aDefaultPath` preselected (both UTF-8) and waits for it. While
// the layer's window is open the chooser is attached to it and holds it: the window's events are
// processed meanwhile (the window manager sees it answer, the pointer follows, a close request is
// kept), its presses, releases and typed characters are dropped, and no frame is drawn; a close
// signal ends the chooser (zenity is ended and reaped) as a cancel. zenity is looked up only in the
// absolute folders of PATH (without PATH, in the system's default path), and starts with no signal
// blocked or ignored, whatever the caller's signal state.
// Returns the chosen folder as an absolute path in a buffer of this library, valid until the next
// call, or null when the user cancels, no chooser can be shown, or the answer is no existing folder.
char const *tinyfd_selectFolderDialog(char const *aTitle, char const *aDefaultPath);
