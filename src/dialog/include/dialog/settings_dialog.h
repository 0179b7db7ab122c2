// The settings window "Lumora Settings".
#pragma once

// Opens the window and returns when it has closed: by "Done", which stores the four settings and
// saves them, or by the close box, another close request or Escape, which discard every edit.
// A window that cannot be opened ends the process in the window layer, with nothing stored.
void ShowSettingsDialog();
