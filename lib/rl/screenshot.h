// Screenshots of the window.
#pragma once

namespace rl {

// F12: the next EndDrawing saves the frame that it presents as "screenshot000.png",
// "screenshot001.png", ... in the working directory, counting from 000 in each run. A name that is a
// symbolic link or anything but a regular file is left alone, with a warning in the log.
void RequestScreenshot();
void TakeRequestedScreenshot();  // EndDrawing's part, with the frame complete and not yet presented

}  // namespace rl
