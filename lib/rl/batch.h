// The draw batch: quads collect in one vertex stream and go to the GPU in one draw call whenever the
// texture, the shader or the target changes, and at the end of a frame or a mode.
#pragma once

#include "quad.h"
#include "rl.h"

namespace rl {

void BatchInit(int windowWidth, int windowHeight);  // needs the context and the default shader
void BatchClose();
void BatchFlush();  // draws what is pending

void BatchUseWindow();
void BatchUseFramebuffer(unsigned int framebuffer, int width, int height);
void BatchSetWindowSize(int width, int height);  // the window target follows at once when it is current
// Clears the window's colour and depth buffers, with what is pending drawn first; the current target,
// the window or a render texture, stays current.
void BatchClearWindow(Color color);

void BatchSetTexture(unsigned int texture);
unsigned int BatchWhiteTexture();
void BatchSetShader(Shader shader);
unsigned int BatchShader();

void BatchQuad(const Quad &quad, Color color);

}  // namespace rl
