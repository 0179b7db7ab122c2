// The system's folder chooser, modal, offering the tinyfiledialogs 3.8 name for it.
#pragma once

// Shows the chooser with `aTitle` and `aDefaultPath` preselected (both UTF-8) and waits for it.
// Returns the chosen folder as an absolute path in a buffer of this library, valid until the next
// call, or null when the user cancels, no chooser can be shown, or the answer is no existing folder.
char const *tinyfd_selectFolderDialog(char const *aTitle, char const *aDefaultPath);
