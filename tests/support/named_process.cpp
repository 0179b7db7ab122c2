/*
 * Tracks a process by the id in a file, probing with signal 0 and killing with SIGKILL on
 * destruction.
 */
#include "named_process.h"

#include <signal.h>

#include <cerrno>
#include <fstream>

namespace support {

NamedProcess::~NamedProcess() {
  if (Exists()) kill(pid(), SIGKILL);
}

pid_t NamedProcess::pid() const {
  std::ifstream file(file_);
  pid_t pid = 0;
  file >> pid;
  return pid > 0 ? pid : 0;
}

bool NamedProcess::Exists() const {
  const pid_t named = pid();
  // EPERM means the process exists but belongs to another user, so only ESRCH counts as gone.
  return named > 0 && (kill(named, 0) == 0 || errno != ESRCH);
}

}  // namespace support
