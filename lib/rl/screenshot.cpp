#include "screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdio>
#include <vector>

#include "batch.h"
#include "rl.h"

namespace rl {

namespace {
int screenshotCounter = 0;
bool screenshotRequested = false;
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
  stbi_flip_vertically_on_write(1);  // GL's rows run from the bottom
  if (stbi_write_png(fileName, width, height, 3, pixels.data(), width * 3))
    TraceLog(LOG_INFO, "Screenshot taken: %s", fileName);
  else
    TraceLog(LOG_WARNING, "Screenshot could not be written: %s", fileName);
}
