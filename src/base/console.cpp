#include "console.h"

#include <unistd.h>

#include <string>

#include "descriptor.h"
#include "failure.h"
#include "utf.h"

bool TryConsoleLine(std::u16string_view text) {
  return WriteAll(STDOUT_FILENO, Utf16ToUtf8(text) + "\r\n");
}

void ConsoleLine(std::u16string_view text) {
  if (!TryConsoleLine(text)) Fail(u"Error writing to stream");
}

bool WriteStandardError(std::u16string_view text) {
  return WriteAll(STDERR_FILENO, Utf16ToUtf8(text));
}
