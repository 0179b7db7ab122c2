// Writing a whole buffer to a file descriptor, for the log and the screenshots.
#pragma once

#include <cstddef>

namespace rl {

// Writes all `size` bytes at `data`, going on after partial writes and interruptions; false when a
// write takes nothing.
bool WriteAll(int fd, const void *data, size_t size);

}  // namespace rl
