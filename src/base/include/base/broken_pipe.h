// Writes to a closed pipe.
#pragma once

// From now on a write to a pipe that nothing reads fails with EPIPE, which the writer reports as a
// refused write, instead of ending the process by SIGPIPE.
void CatchBrokenPipes();
