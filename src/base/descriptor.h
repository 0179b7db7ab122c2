// Small tools over open file descriptors, for the modules of this folder that write and read.
#pragma once

#include <unistd.h>

#include <string_view>

// Closes the descriptor however the function that opened it ends.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

// Writes all of `bytes`, going on after partial writes and interruptions; false when a write
// takes nothing.
bool WriteAll(int fd, std::string_view bytes);
