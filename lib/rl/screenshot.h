// Screenshots of the presented frame.
#pragma once

namespace rl {

// Saves "screenshot000.png", "screenshot001.png", ... in the working directory, counting from 000 in
// each run.
void TakeNumberedScreenshot();

}  // namespace rl
