// The show's frame loop against a bare GLFW + OpenGL loop that draws the same two passes: a shader of
// fixed cost into a render texture of 1920 x 1080 / ResDiv, then that texture stretched over a
// 1920 x 1080 window with 4x multisampling. Both run unpaced for a fixed number of frames at ResDiv 1,
// 2, 4 and 8; the show through its real set-up and passes. Prints frames per second of both (median
// frame, best of several alternating runs) and their ratio, also against a bare loop that binds the
// render texture during the shader pass as the show's draw does; then the CPU time of a frame (all
// threads of the software renderer) and the shaded pixels with the cost of the shader pass.
// Run it on a display of 1920 x 1080, for instance
//   xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" build/bench/show_bench
#include <epoxy/gl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf.h"
#include "settings/settings.h"
#include "settings/shader_dir.h"
#include "show/monitor_span.h"
#include "show/shader_pick.h"
#include "show/show.h"
#include "show/show_values.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWarmUpFrames = 5;
constexpr int kFrames = 30;  // a run
constexpr int kRounds = 5;   // runs of each loop, alternating; the best median counts

// A fixed amount of arithmetic per pixel, independent of time and place.
constexpr const char *kCostShader = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform vec3 iResolution;
uniform float iTime;
out vec4 finalColor;
void main() {
  vec2 p = fragTexCoord * iResolution.xy / iResolution.y;
  vec3 c = vec3(0.0);
  for (int i = 0; i < 150; i++) {
    p = vec2(p.x * p.x - p.y * p.y, 2.0 * p.x * p.y) * 0.5 + vec2(sin(iTime + float(i)), 0.3);
    c += 0.04 * abs(vec3(p, p.x * p.y));
  }
  finalColor = vec4(fract(c), 1.0);
}
)";

constexpr const char *kBareVertex = R"(#version 330
in vec2 position;
in vec2 texCoord;
out vec2 fragTexCoord;
out vec4 fragColor;
void main() {
  fragTexCoord = texCoord;
  fragColor = vec4(1.0);
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr const char *kStretchFragment = R"(#version 330
in vec2 fragTexCoord;
uniform sampler2D picture;
out vec4 finalColor;
void main() { finalColor = texture(picture, fragTexCoord); }
)";

using Clock = std::chrono::steady_clock;

// What a frame costs: the median wall time, and the process's CPU time (all of the renderer's threads)
// per frame, which other work on the machine disturbs much less.
struct Cost {
  double wallMs = 1e9, cpuMs = 1e9;
  void KeepBest(const Cost &other) {
    wallMs = std::min(wallMs, other.wallMs);
    cpuMs = std::min(cpuMs, other.cpuMs);
  }
};

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// `kFrames` frames after a few to warm up.
template <typename Frame>
Cost Measure(Frame frame) {
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  std::vector<double> ms;
  const double cpu0 = CpuMs();
  Clock::time_point previous = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    frame();
    const Clock::time_point now = Clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(now - previous).count());
    previous = now;
  }
  const double cpu = (CpuMs() - cpu0) / kFrames;
  std::nth_element(ms.begin(), ms.begin() + kFrames / 2, ms.end());
  return {ms[kFrames / 2], cpu};
}

// A frame of the show's real set-up and passes, unpaced.
Cost ShowFrame(int resDiv) {
  tSettings::fps = 0;
  tSettings::Runtime = 60;  // no change of shader while it runs
  tSettings::ResDiv = resDiv;
  currentShader = {};  // the previous run's shader died with its context
  screenX = screenY = screenW = screenH = 0;
  shaderTime = elapsed = 0;
  ShowSetUp();
  const Cost cost = Measure(ShowPass);
  ShowShutDown();
  return cost;
}

GLuint Program(const char *vertex, const char *fragment) {
  auto stage = [](GLenum kind, const char *text) {
    const GLuint id = glCreateShader(kind);
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    return id;
  };
  const GLuint program = glCreateProgram();
  glAttachShader(program, stage(GL_VERTEX_SHADER, vertex));
  glAttachShader(program, stage(GL_FRAGMENT_SHADER, fragment));
  glBindAttribLocation(program, 0, "position");
  glBindAttribLocation(program, 1, "texCoord");
  glLinkProgram(program);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::fprintf(stderr, "the bare loop's shaders do not link\n");
    std::exit(1);
  }
  return program;
}

// What the bare loop draws: the window pass alone, both passes, or both with the render texture bound
// during the shader pass as the show's draw binds it (the texture that gives the rectangle its size).
enum class Bare { WindowPassOnly, BothPasses, BothPassesTextureBound };

// A frame of the same passes straight on GLFW and OpenGL.
Cost BareFrame(int resDiv, Bare passes) {
  const int w = kWidth / resDiv, h = kHeight / resDiv;
  glfwInit();
  glfwWindowHint(GLFW_DECORATED, GLFW_FALSE);
  glfwWindowHint(GLFW_SAMPLES, 4);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  GLFWwindow *window = glfwCreateWindow(kWidth, kHeight, "bare", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "no window for the bare loop\n");
    std::exit(1);
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);  // as the show's vertical-sync flag

  // One quad over the whole target, texture coordinate (0, 0) at the bottom left.
  const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};
  GLuint vertexArray, buffer;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void *>(2 * sizeof(float)));

  GLuint texture, depth, framebuffer;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

  const GLuint shader = Program(kBareVertex, kCostShader);
  const GLuint stretch = Program(kBareVertex, kStretchFragment);
  const GLint timeLocation = glGetUniformLocation(shader, "iTime");
  glUseProgram(shader);
  glUniform3f(glGetUniformLocation(shader, "iResolution"), static_cast<float>(w), static_cast<float>(h),
              1.0f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);

  double previous = glfwGetTime();
  float time = 0;
  auto frame = [&] {
    const double now = glfwGetTime();
    time += static_cast<float>(now - previous) / 2.0f;
    previous = now;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (passes != Bare::WindowPassOnly) {
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glViewport(0, 0, w, h);
      glUseProgram(shader);
      glUniform1f(timeLocation, time);
      glBindTexture(GL_TEXTURE_2D, passes == Bare::BothPassesTextureBound ? texture : 0);
      glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, kWidth, kHeight);
    }
    glUseProgram(stretch);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glfwSwapBuffers(window);
    glfwPollEvents();
  };
  const Cost cost = Measure(frame);

  glDeleteProgram(shader);
  glDeleteProgram(stretch);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &texture);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glfwDestroyWindow(window);
  glfwTerminate();
  return cost;
}

struct Row {
  int resDiv;
  Cost show, bare, bareBound, windowPass;
};

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // in order with the layer's own log lines
  char folder[] = "/tmp/show-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  std::ofstream(std::string(folder) + "/cost.fs") << kCostShader;
  shaderDir = Utf8ToUtf16(folder) + u"/";

  // Alternating runs, the best of each loop: whatever else the machine does slows some runs down.
  Row rows[] = {{1}, {2}, {4}, {8}};
  for (int round = 0; round < kRounds; ++round)
    for (Row &row : rows) {
      row.bare.KeepBest(BareFrame(row.resDiv, Bare::BothPasses));
      row.show.KeepBest(ShowFrame(row.resDiv));
      row.bareBound.KeepBest(BareFrame(row.resDiv, Bare::BothPassesTextureBound));
      row.windowPass.KeepBest(BareFrame(row.resDiv, Bare::WindowPassOnly));
    }
  std::filesystem::remove_all(folder);

  std::printf("\n%d x %d, 4x MSAA, unpaced; median frame of %d, best of %d runs\n", kWidth, kHeight, kFrames,
              kRounds);
  std::printf("ResDiv | show fps | bare fps  show/bare | bare, texture bound, fps  show/that\n");
  for (const Row &row : rows)
    std::printf("%6d | %8.2f | %8.2f  %9.3f | %24.2f  %9.3f\n", row.resDiv, 1000 / row.show.wallMs,
                1000 / row.bare.wallMs, row.bare.wallMs / row.show.wallMs, 1000 / row.bareBound.wallMs,
                row.bareBound.wallMs / row.show.wallMs);
  std::printf(
      "\nCPU ms of a frame, all threads; the shader pass is the bare loop less its window pass alone\n");
  std::printf(
      "ResDiv  render size  shaded pixels | show CPU  bare CPU  bare/show | shader pass ms  CPU ms\n");
  for (const Row &row : rows) {
    const int w = kWidth / row.resDiv, h = kHeight / row.resDiv;
    std::printf("%6d  %4d x %4d  %13d | %8.2f  %8.2f  %9.3f | %14.2f  %6.2f\n", row.resDiv, w, h, w * h,
                row.show.cpuMs, row.bare.cpuMs, row.bare.cpuMs / row.show.cpuMs,
                row.bare.wallMs - row.windowPass.wallMs, row.bare.cpuMs - row.windowPass.cpuMs);
  }
  return 0;
}
