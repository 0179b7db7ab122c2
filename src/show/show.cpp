#include "show/show.h"

#include <algorithm>

#include "base/console_line.h"
#include "base/process_end.h"
#include "monitor_span.h"
#include "settings/settings.h"
#include "shader_list.h"
#include "shader_pick.h"
#include "show_values.h"

namespace {

// Borderless, 4x multisampling, vertical sync, and running on while minimised: 0x16C.
constexpr unsigned int kShowFlags = FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_UNDECORATED | FLAG_MSAA_4X_HINT |
                                    FLAG_VSYNC_HINT | FLAG_WINDOW_ALWAYS_RUN;

}  // namespace

int32_t RenderSize(int32_t span, int32_t resDiv) { return std::max(span / std::max(resDiv, 1), 1); }

bool ChangeIsDue(float elapsed, int32_t runtime) {
  const auto limit = static_cast<int32_t>(static_cast<uint32_t>(runtime) * 60u);  // wraps, as 32 bits do
  return elapsed > static_cast<float>(limit);
}

void ShowSetUp() {
  SetConfigFlags(kShowFlags);
  InitWindow(0, 0, "Lumora2");  // the primary monitor's size; a failure here ends the process
  MeasureMonitors();
  renderW = RenderSize(screenW, tSettings::ResDiv);
  renderH = RenderSize(screenH, tSettings::ResDiv);
  SetWindowPosition(screenX, screenY);
  SetWindowSize(screenW, screenH);
  renderTarget = LoadRenderTexture(renderW, renderH);
  BuildShaderList();
  ConsoleLine(u"!!@");
  SetTargetFPS(tSettings::fps);
  PickShader();
  // No input has been polled yet: this is the layer's starting position, the window's first centre.
  mouseStartX = GetMouseX();
  mouseStartY = GetMouseY();
  HideCursor();
}

bool ShowPass() {
  if (WindowShouldClose()) return false;
  if (GetMouseX() != mouseStartX || GetMouseY() != mouseStartY || GetKeyPressed() > 0) EndProcess(0);

  const float frameTime = GetFrameTime();
  shaderTime += frameTime / timeDiv;
  elapsed += frameTime;
  SetShaderValue(currentShader, timeLocation, &shaderTime, UNIFORM_FLOAT);

  // A negative source height puts texture coordinate (0, 0) at the bottom left of both draws.
  const Rectangle source = {0, 0, static_cast<float>(renderTarget.texture.width),
                            -static_cast<float>(renderTarget.texture.height)};
  BeginDrawing();
  ClearBackground(BLACK);
  BeginTextureMode(renderTarget);
  BeginShaderMode(currentShader);
  DrawTextureRec(renderTarget.texture, source, {0, 0}, WHITE);  // gives the shader its pixels only
  EndShaderMode();
  EndTextureMode();
  DrawTexturePro(renderTarget.texture, source,
                 {0, 0, static_cast<float>(screenW), static_cast<float>(screenH)}, {0, 0}, 0, WHITE);
  EndDrawing();

  if (IsKeyReleased(KEY_SPACE)) PickShader();
  if (ChangeIsDue(elapsed, tSettings::Runtime)) {
    elapsed = 0;
    PickShader();
  }
  return true;
}

void ShowShutDown() {
  UnloadShader(currentShader);
  UnloadRenderTexture(renderTarget);
  CloseWindow();
}

void RunShow() {
  ShowSetUp();
  while (ShowPass()) {
  }
  ShowShutDown();
}
