#include "base/text_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

#include "base/failure.h"
#include "base/text_decode.h"
#include "base/utf.h"
#include "descriptor.h"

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

enum class Outcome { Replaced, FolderRefused, Failed };

// Writes `bytes` to a new file beside `target` and renames it over `target`, so that a failure or a
// crash leaves the old file whole. The new file takes the replaced file's permission bits (`old`,
// nullptr when there is none). FolderRefused: the folder takes no new file here, or lets no new file
// replace this one (the sticky bit of a shared folder and a file of somebody else); nothing is left.
Outcome ReplaceByRename(const std::string &target, std::string_view bytes, const struct stat *old) {
  std::string temporary;
  FileDescriptor file{CreateBeside(target, temporary)};
  if (file.fd < 0) return errno == EACCES || errno == EPERM ? Outcome::FolderRefused : Outcome::Failed;
  // A failed close can mean that the bytes never reached the disk.
  const bool written = (!old || fchmod(file.fd, old->st_mode & 07777) == 0) && WriteAll(file.fd, bytes) &&
                       fsync(file.fd) == 0 && close(std::exchange(file.fd, -1)) == 0;
  if (written && rename(temporary.c_str(), target.c_str()) == 0) {
    // The rename itself lasts only once the folder that holds it is on the disk too.
    const FileDescriptor folder{open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return folder.fd >= 0 && fsync(folder.fd) == 0 ? Outcome::Replaced : Outcome::Failed;
  }
  const bool refused = written && errno == EPERM;
  unlink(temporary.c_str());
  return refused ? Outcome::FolderRefused : Outcome::Failed;
}

// Writes `bytes` over the file open as `fd` (offset 0, `oldSize` bytes long), which stays the same
// file with its owner, mode and links. The space for the new length is taken first, so that a full
// disk, a quota or a file-size limit fails before any old byte changes (a file system that cannot
// reserve goes on without); the bytes go in one write from the start; the file is cut to the new
// length only after that, so a shorter text never leaves the old one cut off.
bool WriteInPlace(int fd, off_t oldSize, std::string_view bytes) {
  const off_t size = static_cast<off_t>(bytes.size());
  if (size > 0 && fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP) {
    (void)!ftruncate(fd, oldSize);  // a reservation that failed half-way may have grown the file
    return false;
  }
  return WriteAll(fd, bytes) && ftruncate(fd, size) == 0 && fsync(fd) == 0;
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
  const std::string bytes = TextToBytes(text);
  // The file replaced must itself open for writing (a rename alone would replace a read-only file)
  // and be a regular file (a rename would put a file in the place of a device).
  const FileDescriptor old{open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)};
  const bool exists = old.fd >= 0;
  if (!exists && errno != ENOENT) FailWriting();
  struct stat status;
  if (exists && (fstat(old.fd, &status) != 0 || !S_ISREG(status.st_mode))) FailWriting();
  const Outcome outcome = ReplaceByRename(target, bytes, exists ? &status : nullptr);
  if (outcome == Outcome::Replaced) return;
  // A folder that refuses the new file leaves a file that the user may write to take the text itself.
  if (outcome == Outcome::FolderRefused && exists && WriteInPlace(old.fd, status.st_size, bytes)) return;
  FailWriting();
}
