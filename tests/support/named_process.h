// A process that the test did not start itself: a stand-in program started it and wrote its id to a
// file. The test looks at it and makes sure it is not left behind.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace support {

class NamedProcess {
 public:
  explicit NamedProcess(std::filesystem::path file) : file_(std::move(file)) {}
  ~NamedProcess();  // kills the process, if the file names one that still exists
  NamedProcess(const NamedProcess &) = delete;
  NamedProcess &operator=(const NamedProcess &) = delete;

  pid_t pid() const;    // 0 while the file names none
  bool Exists() const;  // running, or ended and not yet reaped

 private:
  std::filesystem::path file_;
};

}  // namespace support
