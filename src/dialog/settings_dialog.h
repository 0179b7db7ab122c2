// The settings window "Lumora Settings".
#pragma once

// Opens the window and returns when it has closed: by "Done" (values stored and saved) or otherwise
// (values discarded).
void ShowSettingsDialog();
