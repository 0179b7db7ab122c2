#include "base/console.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "base/utf.h"
#include "descriptor.h"

namespace {

// The text in slices of at most this many characters, each encoded on its own: a line needs no copy
// of its whole text, and the report of a failed allocation no more than a slice.
constexpr size_t kSlice = 16384;

bool WriteUtf8(int fd, std::u16string_view text, std::string_view end) {
  for (;;) {
    size_t length = std::min(text.size(), kSlice);
    // A surrogate pair stays whole.
    if (length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] < 0xDC00) --length;
    std::string bytes = Utf16ToUtf8(text.substr(0, length));
    text.remove_prefix(length);
    if (text.empty()) return WriteAll(fd, bytes.append(end));
    if (!WriteAll(fd, bytes)) return false;
  }
}

}  // namespace

bool TryConsoleLine(std::u16string_view text) { return WriteUtf8(STDOUT_FILENO, text, "\r\n"); }

bool WriteStandardError(std::u16string_view text) { return WriteUtf8(STDERR_FILENO, text, ""); }
