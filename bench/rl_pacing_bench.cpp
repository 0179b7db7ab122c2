// Frame pacing: a loop of the show's shape (the show's flags, a 1920 x 1080 window, a 480 x 270
// render texture, a trivial shader) at 15, 30 and 60 frames per second. Prints the achieved frame
// period against the target and the process CPU time per wall second; then the pacing wait alone,
// without drawing, against a plain sleep to the same deadlines.
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "rl.h"
#include "timing.h"

namespace {

constexpr const char *kShader = R"(#version 330
in vec2 fragTexCoord;
uniform float iTime;
out vec4 finalColor;
void main() {
  finalColor = vec4(fragTexCoord, 0.5 + 0.5 * sin(iTime), 1.0);
}
)";

double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

struct Show {
  RenderTexture2D target;
  Shader shader;
  int timeLocation;
  float time = 0;

  void Frame() {
    time += GetFrameTime();
    SetShaderValue(shader, timeLocation, &time, UNIFORM_FLOAT);
    const auto w = static_cast<float>(target.texture.width);
    const auto h = static_cast<float>(target.texture.height);
    BeginDrawing();
    ClearBackground(BLACK);
    BeginTextureMode(target);
    BeginShaderMode(shader);
    DrawTextureRec(target.texture, {0, 0, w, -h}, {0, 0}, WHITE);
    EndShaderMode();
    EndTextureMode();
    DrawTexturePro(target.texture, {0, 0, w, -h}, {0, 0, 1920, 1080}, {0, 0}, 0, WHITE);
    EndDrawing();
  }
};

void PacedLoop(Show &show, int fps, double seconds) {
  SetTargetFPS(fps);
  for (int i = 0; i < 10; ++i) show.Frame();
  std::vector<double> periods;
  const double cpu0 = CpuSeconds();
  const int64_t wall0 = rl::NowNs();
  const int frames = fps > 0 ? static_cast<int>(fps * seconds) : 300;
  for (int i = 0; i < frames; ++i) {
    show.Frame();
    periods.push_back(GetFrameTime() * 1e3);
  }
  const double wall = static_cast<double>(rl::NowNs() - wall0) / 1e9;
  const double cpu = (CpuSeconds() - cpu0) / wall;
  const double median = Percentile(periods, 0.5), p95 = Percentile(periods, 0.95);
  if (fps > 0) {
    const double target = 1000.0 / fps;
    std::printf("%2d fps (%.3f ms): period median %.3f ms (%+.3f), p95 %.3f ms (%+.3f); CPU %.3f s per wall second\n",
                fps, target, median, median - target, p95, p95 - target, cpu);
  } else {
    std::printf("unpaced: frame median %.3f ms, p95 %.3f ms; CPU %.3f s per wall second\n", median, p95, cpu);
  }
}

// Waits for deadlines 1/60 s apart, by the layer's wait or by a plain absolute sleep, and prints how
// late each wake-up was and the CPU time that the waiting cost.
void WaitAlone(bool layersWait, double seconds) {
  const int64_t period = 1'000'000'000 / 60;
  std::vector<double> late;
  const double cpu0 = CpuSeconds();
  const int64_t start = rl::NowNs();
  int64_t deadline = start;
  for (int i = 0; i < static_cast<int>(60 * seconds); ++i) {
    deadline += period;
    if (layersWait) {
      rl::WaitUntil(deadline);
    } else {
      const timespec t = {static_cast<time_t>(deadline / 1'000'000'000), static_cast<long>(deadline % 1'000'000'000)};
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
    }
    late.push_back(static_cast<double>(rl::NowNs() - deadline) / 1e3);
  }
  const double cpu = (CpuSeconds() - cpu0) / (static_cast<double>(rl::NowNs() - start) / 1e9);
  std::printf("%s at 60 Hz: late by median %.1f us, p95 %.1f us, max %.1f us; CPU %.2f%% of one core\n",
              layersWait ? "layer's wait" : "plain sleep ", Percentile(late, 0.5), Percentile(late, 0.95),
              Percentile(late, 1.0), 100 * cpu);
}

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // in order with the layer's own log lines
  char shaderPath[] = "/tmp/rl-bench-XXXXXX.fs";
  const int fd = mkstemps(shaderPath, 3);
  if (fd < 0) return 1;
  close(fd);
  std::ofstream(shaderPath) << kShader;

  // The show's flags ask for 4x multisampling, which dominates a frame on a software renderer; the
  // loop without it shows the pacing where the frames are cheap enough for every rate.
  for (const unsigned int flags : {0x16Cu, 0x16Cu & ~static_cast<unsigned int>(FLAG_MSAA_4X_HINT)}) {
    SetConfigFlags(flags);
    InitWindow(1920, 1080, "rl pacing bench");
    Show show{LoadRenderTexture(480, 270), LoadShader(nullptr, shaderPath), 0};
    show.timeLocation = GetShaderLocation(show.shader, "iTime");
    std::printf("\nflags 0x%X%s\n", flags, (flags & FLAG_MSAA_4X_HINT) ? " (the show's, with 4x MSAA)" : " (no MSAA)");
    PacedLoop(show, 0, 0);
    for (int fps : {15, 30, 60}) PacedLoop(show, fps, 5);
    UnloadShader(show.shader);
    UnloadRenderTexture(show.target);
    CloseWindow();
  }
  unlink(shaderPath);

  std::printf("\n");
  WaitAlone(true, 5);
  WaitAlone(false, 5);
  return 0;
}
