#include "screenshot.h"

#include <epoxy/gl.h>
#include <errno.h>
#include <fcntl.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "batch.h"
#include "rl.h"
#include "write_all.h"

namespace rl {

namespace {
int screenshotCounter = 0;
bool screenshotRequested = false;

// Creates `fileName`, or empties it where it is a regular file already. A symbolic link is not followed
// (the link and what it names stay as they are), and a FIFO neither blocks the open nor takes the picture.
int OpenScreenshotFile(const char *fileName) {
  const int fd = open(fileName, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ELOOP)
      TraceLog(LOG_WARNING, "Screenshot not written: %s is a symbolic link", fileName);
    else if (errno == ENXIO)  // a FIFO that nothing reads
      TraceLog(LOG_WARNING, "Screenshot not written: %s is not a regular file", fileName);
    else
      TraceLog(LOG_WARNING, "Screenshot could not be written: %s", fileName);
    return -1;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    TraceLog(LOG_WARNING, "Screenshot not written: %s is not a regular file", fileName);
    close(fd);
    return -1;
  }
  if (ftruncate(fd, 0) != 0) {
    TraceLog(LOG_WARNING, "Screenshot could not be written: %s", fileName);
    close(fd);
    return -1;
  }
  return fd;
}

struct PngFile {
  int fd;
  bool written;  // every byte so far
};

void WritePngBytes(void *context, void *data, int size) {
  auto &file = *static_cast<PngFile *>(context);
  file.written = file.written && WriteAll(file.fd, data, static_cast<size_t>(size));
}

}  // namespace

void RequestScreenshot() { screenshotRequested = true; }

void TakeRequestedScreenshot() {
  if (!screenshotRequested) return;
  screenshotRequested = false;
  char name[32];
  std::snprintf(name, sizeof name, "screenshot%03i.png", screenshotCounter++);
  TakeScreenshot(name);
}

}  // namespace rl

// Reads the back buffer: after a swap the front buffer cannot be read back everywhere (Mesa's
// software path gives black), and the back buffer's content is then undefined.
void TakeScreenshot(const char *fileName) {
  if (!IsWindowReady()) return;
  rl::BatchFlush();
  const int width = GetScreenWidth();
  const int height = GetScreenHeight();
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
  GLint readFramebuffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
  const int fd = rl::OpenScreenshotFile(fileName);
  if (fd < 0) return;
  rl::PngFile file{fd, true};
  stbi_flip_vertically_on_write(1);  // GL's rows run from the bottom
  const bool encoded =
      stbi_write_png_to_func(rl::WritePngBytes, &file, width, height, 3, pixels.data(), width * 3);
  if (close(fd) != 0) file.written = false;
  if (encoded && file.written)
    TraceLog(LOG_INFO, "Screenshot taken: %s", fileName);
  else
    TraceLog(LOG_WARNING, "Screenshot could not be written: %s", fileName);
}
