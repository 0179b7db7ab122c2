// The show: its window over the monitor span, the render texture, the frame loop and its ends.
#pragma once

#include <cstdint>

// `span` / `resDiv`, where a divisor below 1 counts as 1 and a result below 1 is 1.
int32_t RenderSize(int32_t span, int32_t resDiv);

// True when `elapsed` is greater than `runtime` x 60 seconds (a 32-bit product, as a float).
bool ChangeIsDue(float elapsed, int32_t runtime);

// Opens the window over the monitor span, loads the render texture and the shader list, and picks
// the first shader.
void ShowSetUp();

// One pass of the frame loop: false when the window is asked to close. Pointer movement or a typed
// character ends the process at once with exit code 0, releasing nothing.
bool ShowPass();

// Releases the current shader and the render texture and closes the window.
void ShowShutDown();

// Set-up, passes until a close request, shutdown.
void RunShow();
