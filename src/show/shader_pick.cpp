/*
 * Chooses a random shader from shaderList, swaps it in for currentShader, and sets its time
 * divisor and uniforms. TimeDivisor scans the shader's text for a "timediv:" line.
 */
#include "shader_pick.h"

#include <string>
#include <vector>

#include "base/console_line.h"
#include "base/failure.h"
#include "base/int_parse.h"
#include "base/random.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf.h"
#include "rl.h"
#include "shader_list.h"
#include "show_values.h"

namespace {

constexpr float kDefaultTimeDiv = 2.0f;

}  // namespace

float TimeDivisor(std::u16string_view text) {
  std::u16string lines(text);
  std::erase(lines, u'\r');
  const std::vector<std::u16string> pieces = Split(lines, u"\n");
  // A text without line feeds splits into one piece, so it keeps the default even when it holds
  // "timediv:".
  if (pieces.size() == 1) return kDefaultTimeDiv;
  for (const std::u16string &piece : pieces) {
    if (!Contains(piece, u"timediv:")) continue;
    // A line reading "timediv:4" gives 4.0; a value of 0 or below moves the search on to the next
    // matching line.
    const int32_t value = ParseInt(Split(piece, u":")[1]);
    if (value >= 1) return static_cast<float>(value);
  }
  return kDefaultTimeDiv;
}

void PickShader() {
  timeDiv = kDefaultTimeDiv;
  const auto count = static_cast<int32_t>(shaderList.size());
  const int32_t index = RandomInt(0, count - 1);
  if (index < 0 || index >= count) Fail(u"List index out of range");
  const std::u16string &path = shaderList[static_cast<size_t>(index)];

  // The old shader is released only after the new one has loaded, so currentShader never refers to
  // a released shader.
  const Shader replaced = currentShader;
  currentShader = LoadShader(nullptr, EncodeName(path).c_str());
  UnloadShader(replaced);  // which leaves the layer's default shader to the layer

  timeDiv = TimeDivisor(ReadTextFile(path));

  timeLocation = GetShaderLocation(currentShader, "iTime");
  SetShaderValue(currentShader, timeLocation, &shaderTime, UNIFORM_FLOAT);
  resolution = {static_cast<float>(renderW), static_cast<float>(renderH), 1.0f};
  SetShaderValue(currentShader, GetShaderLocation(currentShader, "iResolution"), resolution.data(),
                 UNIFORM_VEC3);

  ConsoleLine(path);
}
