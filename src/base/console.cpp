#include "console.h"

#include <errno.h>
#include <unistd.h>

#include <string>

#include "failure.h"
#include "utf.h"

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

bool TryConsoleLine(std::u16string_view text) {
  return WriteAll(STDOUT_FILENO, Utf16ToUtf8(text) + "\r\n");
}

void ConsoleLine(std::u16string_view text) {
  if (!TryConsoleLine(text)) Fail(u"Error writing to stream");
}

bool WriteStandardError(std::u16string_view text) {
  return WriteAll(STDERR_FILENO, Utf16ToUtf8(text));
}
