// The program's entry routine, its start-up order, the dispatch on the arguments and its ending.
#pragma once

#include <string>
#include <vector>

// What the arguments ask for.
enum class Mode { SettingsWindow, Show, End };

// No argument: the settings window. Otherwise each argument in turn, trimmed and lower-cased: one
// that contains "/c" asks for the settings window, one that is not exactly "/s" for an immediate
// end; when every one is "/s", the show. Element 0 of `arguments` is the program and not examined.
Mode SelectMode(const std::vector<std::u16string> &arguments);

// Start-up in its fixed order, then the dispatch. Returns 0 when the show has ended by leaving its
// frame loop; every other path ends the process inside.
int Main();

// Runs at every end of the process: the console line "Here!".
void ExitHook();
