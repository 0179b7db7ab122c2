/*
 * Implements the per-frame calls, render-target and shader switches, background clearing and
 * colour helpers of the raylib interface, on top of the batch, input, timing and screenshot parts.
 * EndDrawing is where a frame ends: pending quads are drawn, a requested screenshot is taken, the
 * frame is presented, events are polled and the frame time is waited out. Texture mode and shader
 * mode only redirect the batch to another framebuffer or program.
 */
#include <epoxy/gl.h>
#include <GLFW/glfw3.h>

#include <algorithm>

#include "batch.h"
#include "input.h"
#include "rl.h"
#include "screenshot.h"
#include "timing.h"
#include "window.h"

// A frame needs no set-up: the previous EndDrawing left the window as the target.
void BeginDrawing(void) {}

// The order matters: the flush completes the frame, the screenshot reads the back buffer before
// the swap leaves it undefined, and input is polled after presenting so that the next frame sees
// fresh state.
void EndDrawing(void) {
  rl::BatchFlush();
  rl::TakeRequestedScreenshot();
  glfwSwapBuffers(rl::MainWindow());
  rl::InputPoll();
  rl::TimingEndFrame();
}

void BeginTextureMode(RenderTexture2D target) {
  rl::BatchUseFramebuffer(target.id, target.texture.width, target.texture.height);
}

void EndTextureMode(void) { rl::BatchUseWindow(); }

void BeginShaderMode(Shader shader) { rl::BatchSetShader(shader); }

void EndShaderMode(void) { rl::BatchSetShader(GetShaderDefault()); }

// Clears the current target, the window's or the render texture's.
void ClearBackground(Color color) {
  // Quads drawn before the clear must reach the target first, or they would land on top of the
  // cleared colour.
  rl::BatchFlush();
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Color GetColor(int hexValue) {
  // Working in unsigned avoids sign extension for values with the top bit set; 0x11223344 gives r
  // 0x11, g 0x22, b 0x33, a 0x44.
  const auto value = static_cast<unsigned int>(hexValue);
  return {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
          static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
}

Color Fade(Color color, float alpha) {
  // The product is truncated, so 0.5 gives an alpha of 127 and any value above 1 gives 255.
  color.a = static_cast<unsigned char>(255.0f * std::clamp(alpha, 0.0f, 1.0f));
  return color;
}
