#include "text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include "descriptor.h"
#include "failure.h"
#include "text_decode.h"
#include "utf.h"

namespace {

[[noreturn]] void FailWriting() { Fail(u"Error writing to stream"); }

// Where a chain of symbolic links ends, so that a save through a link replaces the link's target as
// writing through it would, and the link stays; a dangling link names the file to create. A loop of
// links gives up after the system's own limit, and the open that follows then fails.
std::string FinalTarget(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return path;
    if (static_cast<size_t>(length) >= target.size()) FailWriting();
    target.resize(static_cast<size_t>(length));
    path = target.starts_with('/') ? target : path.substr(0, path.rfind('/') + 1) + target;
  }
  return path;
}

// The permission bits of the file that `target` replaces, which must itself open for writing (a
// rename alone would replace a read-only file) and be a regular file (a rename would put a file in
// the place of a device); nothing when there is no such file.
std::optional<mode_t> ReplacedMode(const std::string &target) {
  const FileDescriptor old{open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)};
  if (old.fd < 0) {
    if (errno != ENOENT) FailWriting();
    return std::nullopt;
  }
  struct stat status;
  if (fstat(old.fd, &status) != 0 || !S_ISREG(status.st_mode)) FailWriting();
  return status.st_mode & 07777;
}

// A new file beside `target`, created exclusively with 0666 less the umask, as a plain create gives;
// its name goes to `name`. A name left behind by an earlier process is passed over.
int CreateBeside(const std::string &target, std::string &name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string FolderOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::u16string ReadTextFile(std::u16string_view path) {
  // Without blocking: a FIFO would wait in open() for a writer that may never come. Only a regular
  // file is read, since a FIFO, socket or device (also behind a link) may never end.
  const FileDescriptor file{open(EncodeName(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status;
  if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode))
    Fail(u"Error reading from stream");
  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));  // one allocation, not a series of doublings
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(file.fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(u"Error reading from stream");
    if (count == 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return DecodeText(bytes);
}

void WriteTextFile(std::u16string_view path, std::u16string_view text) {
  const std::string target = FinalTarget(EncodeName(path));
  const std::optional<mode_t> oldMode = ReplacedMode(target);
  std::string temporary;
  FileDescriptor file{CreateBeside(target, temporary)};
  if (file.fd < 0) FailWriting();
  // The old file stays whole until the rename; a failed close can mean that the bytes never reached
  // the disk.
  const bool replaced = (!oldMode || fchmod(file.fd, *oldMode) == 0) &&
                        WriteAll(file.fd, TextToBytes(text)) && fsync(file.fd) == 0 &&
                        close(std::exchange(file.fd, -1)) == 0 &&
                        rename(temporary.c_str(), target.c_str()) == 0;
  if (!replaced) {
    unlink(temporary.c_str());
    FailWriting();
  }
  // The rename itself lasts only once the folder that holds it is on the disk too.
  const FileDescriptor folder{open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd < 0 || fsync(folder.fd) != 0) FailWriting();
}
