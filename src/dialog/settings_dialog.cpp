#include "dialog/settings_dialog.h"

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "folder_chooser.h"
#include "gui.h"
#include "in_rect.h"
#include "rl.h"
#include "runtime_slider.h"
#include "settings/settings.h"
#include "text_box_buffer.h"

namespace {

constexpr Rectangle kFpsSlider{60, 10, 200, 20};
constexpr Rectangle kRuntimeSlider{60, 45, 200, 20};
constexpr Rectangle kDownScaleSlider{60, 80, 200, 20};
constexpr Rectangle kFolderTextBox{5, 135, 280, 25};
constexpr Rectangle kChooserButton{5, 167, 125, 30};
constexpr Rectangle kDoneButton{250, 270, 40, 25};
constexpr Rectangle kHelpLabel{1, 280, 300, 30};
constexpr int kFolderOpenIcon = 3;
constexpr int32_t kFramePauseMs = 10;

// The window's copies of the settings; the settings themselves change only at "Done".
struct WorkingValues {
  int32_t frameRate;
  float runtimePos;
  int32_t downScale;
  std::u16string folderText;
  bool editMode;
  std::string helpText;  // UTF-8, as the label takes it
};

// The pointer over a slider's rectangle taken as whole pixels, edges included.
bool Hovers(Rectangle slider) {
  return InRect(GetMouseX(), GetMouseY(), static_cast<int32_t>(slider.x), static_cast<int32_t>(slider.y),
                static_cast<int32_t>(slider.width), static_cast<int32_t>(slider.height));
}

// A slider's result lies in its whole-numbered range, so the truncation is always defined.
int32_t Truncated(float sliderResult) { return static_cast<int32_t>(sliderResult); }

void Done(const WorkingValues &values) {
  tSettings::fps = values.frameRate > 0 ? values.frameRate : 1;
  const int32_t minutes = RuntimeMinutes(values.runtimePos);
  tSettings::Runtime = minutes > 0 ? minutes : 1;
  tSettings::ResDiv = values.downScale >= 2 ? values.downScale : 2;
  tSettings::path = values.folderText;
  SaveSettings();
}

// The text box edits the folder text through its buffer, whether editing or not.
void FolderTextBox(WorkingValues &values) {
  TextBoxBuffer buffer;
  FillTextBoxBuffer(buffer, values.folderText);
  if (GuiTextBox(kFolderTextBox, buffer.data(), static_cast<int>(buffer.size()), values.editMode))
    values.editMode = !values.editMode;
  values.folderText = ReadTextBoxBuffer(buffer, values.folderText);
}

// One frame of the window; false once the window has closed. The number beside each slider is its
// value before the slider's call, so it trails the handle by one frame; the DownScale help shows
// this frame's value.
bool Frame(WorkingValues &values) {
  if (WindowShouldClose() || IsKeyPressed(KEY_ESCAPE)) {
    CloseWindow();
    return false;
  }
  BeginDrawing();
  ClearBackground(GetColor(GuiGetStyle(DEFAULT, BACKGROUND_COLOR)));

  values.frameRate = Truncated(GuiSlider(kFpsSlider, "FPS", std::to_string(values.frameRate).c_str(),
                                         static_cast<float>(values.frameRate), 1, 60));
  values.helpText = Hovers(kFpsSlider) ? "Framerate of the shader" : "";

  values.runtimePos =
      GuiSlider(kRuntimeSlider, "Runtime", std::to_string(RuntimeMinutes(values.runtimePos)).c_str(),
                values.runtimePos, 0, 1);
  if (Hovers(kRuntimeSlider)) values.helpText = "How long each shader runs (mins)";

  values.downScale =
      Truncated(GuiSlider(kDownScaleSlider, "DownScale", std::to_string(values.downScale).c_str(),
                          static_cast<float>(values.downScale), 2, 8));
  if (Hovers(kDownScaleSlider))
    values.helpText = "Reduce resolution by " + std::to_string(values.downScale) + "x for performance";

  FolderTextBox(values);
  if (GuiButton(kChooserButton, GuiIconText(kFolderOpenIcon, "Choose Shader Dir")))
    ChooseShaderFolder(values.folderText);
  if (GuiButton(kDoneButton, "Done")) {
    Done(values);
    CloseWindow();
    return false;
  }
  GuiLabel(kHelpLabel, values.helpText.c_str());
  EndDrawing();
  SleepMilliseconds(kFramePauseMs);
  return true;
}

}  // namespace

void ShowSettingsDialog() {
  InitWindow(300, 300, "Lumora Settings");
  SetExitKey(KEY_ESCAPE);
  WorkingValues values{
      tSettings::fps, RuntimePosition(tSettings::Runtime), tSettings::ResDiv, tSettings::path, false, {}};
  while (Frame(values)) {
  }
}
