/*
 * Uploads images as GL textures, builds render targets from a colour texture, a depth renderbuffer
 * and a framebuffer, frees them, and draws textured rectangles through the batch. DrawTextureRec
 * passes through DrawTexturePro, which picks the texture in the batch and then queues one quad.
 * Both loaders share the sampling setup. The unload functions flush the batch before deleting
 * anything.
 */
#include <epoxy/gl.h>

#include <cmath>

#include "batch.h"
#include "quad.h"
#include "rl.h"

namespace {

// Nearest texel, repeating at the edges.
void SetDefaultSampling() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

Texture2D LoadTextureFromImage(Image image) {
  GLenum internalFormat, format;
  // The swizzle sets what a shader reads from each channel, so the one-channel and two-channel
  // formats still reach it as RGBA.
  GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  switch (image.format) {
    case UNCOMPRESSED_R8G8B8A8:
      internalFormat = GL_RGBA8;
      format = GL_RGBA;
      break;
    case UNCOMPRESSED_GRAYSCALE:  // white, with the byte as alpha
      internalFormat = GL_R8;
      format = GL_RED;
      // A grayscale byte b is read as (1, 1, 1, b), so the texture tints like white with b as its
      // coverage.
      swizzle[0] = swizzle[1] = swizzle[2] = GL_ONE;
      swizzle[3] = GL_RED;
      break;
    case UNCOMPRESSED_GRAY_ALPHA:
      internalFormat = GL_RG8;
      format = GL_RG;
      // For gray-alpha the gray byte fills red, green and blue, and the second byte becomes alpha.
      swizzle[0] = swizzle[1] = swizzle[2] = GL_RED;
      swizzle[3] = GL_GREEN;
      break;
    default:
      TraceLog(LOG_WARNING, "TEXTURE: pixel format %i is not supported", image.format);
      // A zero texture has id 0, which DrawTexturePro and UnloadTexture skip.
      return {};
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Image rows are packed tightly. With the default alignment of 4, a 3-pixel-wide grayscale image
  // (3-byte rows) would be read with the wrong row starts.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), image.width, image.height, 0, format,
               GL_UNSIGNED_BYTE, image.data);
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  SetDefaultSampling();
  TraceLog(LOG_INFO, "TEXTURE: [ID %u] %i x %i texture loaded", id, image.width, image.height);
  return {id, image.width, image.height, 1, image.format};
}

void UnloadTexture(Texture2D texture) {
  if (texture.id == 0) return;
  // Quads already queued may still use this texture, so the batch is flushed before the delete.
  rl::BatchFlush();
  glDeleteTextures(1, &texture.id);
}

// RGBA 8 bits a channel with a 24-bit depth renderbuffer. Nothing uploads or clears the colour.
RenderTexture2D LoadRenderTexture(int width, int height) {
  RenderTexture2D target = {};
  glGenTextures(1, &target.texture.id);
  glBindTexture(GL_TEXTURE_2D, target.texture.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  SetDefaultSampling();
  // The struct is rebuilt around the id that glGenTextures wrote, with one mipmap level.
  target.texture = {target.texture.id, width, height, 1, UNCOMPRESSED_R8G8B8A8};

  glGenRenderbuffers(1, &target.depth.id);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth.id);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  target.depth = {target.depth.id, width, height, 1, 0};

  GLint current = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
  glGenFramebuffers(1, &target.id);
  glBindFramebuffer(GL_FRAMEBUFFER, target.id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture.id, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth.id);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
  // An incomplete target is still returned with its ids, so the caller can unload it.
  if (status != GL_FRAMEBUFFER_COMPLETE)
    TraceLog(LOG_WARNING, "FBO: [ID %u] %i x %i render texture is incomplete (0x%x)", target.id, width, height,
             status);
  else
    TraceLog(LOG_INFO, "FBO: [ID %u] %i x %i render texture loaded", target.id, width, height);
  return target;
}

void UnloadRenderTexture(RenderTexture2D target) {
  if (target.id == 0) return;
  rl::BatchFlush();
  glDeleteTextures(1, &target.texture.id);
  glDeleteRenderbuffers(1, &target.depth.id);
  glDeleteFramebuffers(1, &target.id);
}

void DrawTextureRec(Texture2D texture, Rectangle sourceRec, Vector2 position, Color tint) {
  // The destination takes the absolute source size, so a source width of -32 gives a 32-wide
  // destination. The sign stays in sourceRec for TexturedQuad.
  const Rectangle dest = {position.x, position.y, std::fabs(sourceRec.width), std::fabs(sourceRec.height)};
  DrawTexturePro(texture, sourceRec, dest, {0, 0}, 0, tint);
}

void DrawTexturePro(Texture2D texture, Rectangle sourceRec, Rectangle destRec, Vector2 origin, float rotation,
                    Color tint) {
  // A texture whose load failed (id 0) draws nothing.
  if (texture.id == 0) return;
  rl::BatchSetTexture(texture.id);
  rl::BatchQuad(rl::TexturedQuad(texture.width, texture.height, sourceRec, destRec, origin, rotation), tint);
}
