#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rl.h"
#include "write_all.h"

namespace {

const char *Prefix(int logType) {
  switch (logType) {
    case LOG_TRACE: return "TRACE: ";
    case LOG_DEBUG: return "DEBUG: ";
    case LOG_INFO: return "INFO: ";
    case LOG_WARNING: return "WARNING: ";
    case LOG_ERROR: return "ERROR: ";
    case LOG_FATAL: return "FATAL: ";
    default: return "";
  }
}

}  // namespace

// One write(2) per line straight to descriptor 1, unbuffered, so that the layer's lines and the
// program's own console lines keep their exact order.
void TraceLog(int logType, const char *text, ...) {
  if (logType < LOG_INFO) return;
  std::string line = Prefix(logType);
  va_list args;
  va_start(args, text);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, text, measure);
  va_end(measure);
  if (length > 0) {
    const size_t start = line.size();
    line.resize(start + static_cast<size_t>(length) + 1);
    std::vsnprintf(line.data() + start, static_cast<size_t>(length) + 1, text, args);
    line.resize(start + static_cast<size_t>(length));
  }
  va_end(args);
  line += '\n';
  rl::WriteAll(STDOUT_FILENO, line.data(), line.size());
  // From the error level on a message ends the process; exit() still runs the at-exit routines.
  if (logType >= LOG_ERROR) std::exit(1);
}
