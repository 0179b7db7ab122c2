#include "text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "descriptor.h"
#include "failure.h"
#include "text_decode.h"
#include "utf.h"

std::u16string ReadTextFile(std::u16string_view path) {
  FileDescriptor file{open(Utf16ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) Fail(u"Error reading from stream");
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(file.fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(u"Error reading from stream");  // a folder ends here, with EISDIR
    if (count == 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return DecodeText(bytes);
}

void WriteTextFile(std::u16string_view path, std::u16string_view text) {
  FileDescriptor file{open(Utf16ToUtf8(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (file.fd < 0) Fail(u"Error writing to stream");
  if (!WriteAll(file.fd, TextToBytes(text))) Fail(u"Error writing to stream");
  // A failed close can mean that the bytes never reached the file.
  if (close(std::exchange(file.fd, -1)) != 0) Fail(u"Error writing to stream");
}
