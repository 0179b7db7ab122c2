// GL objects that a library on top of the layer makes in the window's context end with the window:
// the library hands the layer their release, and makes them again in a later window that needs them.
#pragma once

namespace rl {

// Calls `release` once, in the CloseWindow of the window that is open now, while its context is
// still current.
void ReleaseAtCloseWindow(void (*release)());

}  // namespace rl
