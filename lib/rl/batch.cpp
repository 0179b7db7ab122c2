/*
 * Collects quads as four vertices each in a CPU-side array and draws them with one shared 16-bit
 * index buffer. The array is flushed before the texture, shader or target changes, and when it
 * holds 1024 quads. BatchInit needs the context and the default shader, and sets up the vertex
 * array, the buffers, a 1 x 1 white texture and alpha blending; BatchClose deletes them. The
 * target is 0 for the window or a framebuffer id. Its projection is rebuilt on every change, and
 * the window's size is kept apart so that BatchUseWindow can return to it.
 */
#include "batch.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rl {

namespace {

// Interleaved, 20 bytes a vertex: position, texture coordinate, then colour bytes that the
// attribute setup normalises to 0..1.
struct Vertex {
  float x, y;
  float u, v;
  uint8_t r, g, b, a;
};

constexpr int kMaxQuads = 1024;  // 4096 vertices: 16-bit indices suffice

GLuint vertexArray = 0;
GLuint vertexBuffer = 0;
GLuint indexBuffer = 0;
GLuint whiteTexture = 0;
std::vector<Vertex> vertices;

GLuint texture = 0;
Shader shader = {};
std::array<float, 16> projection = {};
unsigned int framebuffer = 0;  // the current target: 0 is the window
int windowWidth = 0;
int windowHeight = 0;

// Orthographic projection over the target: origin at the top left, x right, y down.
void SetTarget(unsigned int target, int width, int height) {
  // Pending quads belong to the old target, so they are drawn before the framebuffer changes.
  BatchFlush();
  framebuffer = target;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  projection = {};  // column-major
  // For width 800, x = 0 maps to 0 x 2 / 800 - 1 = -1 and x = 800 to 1; the negative y scale with
  // the +1 translation puts y = 0 at the top.
  projection[0] = 2.0f / static_cast<float>(width);
  projection[5] = -2.0f / static_cast<float>(height);
  projection[10] = -1;
  projection[12] = -1;
  projection[13] = 1;
  projection[15] = 1;
}

}  // namespace

void BatchInit(int width, int height) {
  vertices.reserve(4 * kMaxQuads);
  std::vector<uint16_t> indices;
  indices.reserve(6 * kMaxQuads);
  // Quad q uses vertices 4q + {0, 1, 2, 0, 2, 3}, two triangles sharing the 0-2 diagonal; quad 1
  // gives 4, 5, 6, 4, 6, 7.
  for (uint16_t q = 0; q < kMaxQuads; ++q)
    for (uint16_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(4 * q + corner));

  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // Bound while the vertex array is bound, so the index buffer is recorded in it and needs no
  // rebinding per flush.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  // Every shader links with these attribute locations, so one layout serves them all.
  glEnableVertexAttribArray(LOC_VERTEX_POSITION);
  glVertexAttribPointer(LOC_VERTEX_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void *>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(LOC_VERTEX_TEXCOORD01);
  glVertexAttribPointer(LOC_VERTEX_TEXCOORD01, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void *>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(LOC_VERTEX_COLOR);
  glVertexAttribPointer(LOC_VERTEX_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void *>(offsetof(Vertex, r)));

  // Shapes draw with a white texel, so that everything goes the one textured path.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture);
  glBindTexture(GL_TEXTURE_2D, whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);

  // Drawing starts on the white texture and the default shader until a caller sets others.
  texture = whiteTexture;
  shader = GetShaderDefault();
  windowWidth = width;
  windowHeight = height;
  SetTarget(0, width, height);
}

void BatchClose() {
  vertices.clear();
  glDeleteTextures(1, &whiteTexture);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
  vertexArray = vertexBuffer = indexBuffer = whiteTexture = texture = 0;
  shader = {};
}

void BatchFlush() {
  // Nothing pending means no upload, no uniforms and no draw call.
  if (vertices.empty()) return;
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // The whole stream is re-specified every flush; the GPU keeps nothing between flushes.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glUseProgram(shader.id);
  if (shader.locs[LOC_MATRIX_MVP] >= 0)
    glUniformMatrix4fv(shader.locs[LOC_MATRIX_MVP], 1, GL_FALSE, projection.data());
  if (shader.locs[LOC_COLOR_DIFFUSE] >= 0) glUniform4f(shader.locs[LOC_COLOR_DIFFUSE], 1, 1, 1, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Six indices per four vertices: 3 quads, 12 vertices, give 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  vertices.clear();
}

void BatchUseWindow() {
  // Already on the window, nothing is flushed or rebuilt.
  if (framebuffer != 0) SetTarget(0, windowWidth, windowHeight);
}

void BatchUseFramebuffer(unsigned int target, int width, int height) { SetTarget(target, width, height); }

void BatchSetWindowSize(int width, int height) {
  windowWidth = width;
  windowHeight = height;
  // While a framebuffer is current, the new size is only stored and takes effect at
  // BatchUseWindow.
  if (framebuffer == 0) SetTarget(0, width, height);
}

void BatchClearWindow(Color color) {
  BatchFlush();
  // The window is bound only for the clear, then the render target is bound again.
  if (framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void BatchSetTexture(unsigned int id) {
  // The same texture keeps adding to the same draw.
  if (id == texture) return;
  BatchFlush();
  texture = id;
}

unsigned int BatchWhiteTexture() { return whiteTexture; }

void BatchSetShader(Shader next) {
  if (next.id != shader.id) BatchFlush();
  // Assigned even when the id matches, so that the uniform locations the flush reads come from the
  // latest shader.
  shader = next;
}

unsigned int BatchShader() { return shader.id; }

void BatchQuad(const Quad &quad, Color color) {
  // Full at 4096 vertices, the most the index buffer covers, so the flush comes before the push.
  if (vertices.size() == 4 * kMaxQuads) BatchFlush();
  for (int i = 0; i < 4; ++i)
    vertices.push_back({quad.position[i].x, quad.position[i].y, quad.texcoord[i].x, quad.texcoord[i].y,
                        color.r, color.g, color.b, color.a});
}

}  // namespace rl
