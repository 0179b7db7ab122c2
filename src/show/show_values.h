// The show's process-wide values, which the frame loop and the shader pick share: the render
// texture and its size, the two clocks, the pointer sample, and the current shader with what
// belongs to it.
#pragma once

#include <array>
#include <cstdint>

#include "rl.h"

inline int32_t renderW = 0;  // render texture width: screenW / ResDiv
inline int32_t renderH = 0;  // render texture height: screenH / ResDiv
inline RenderTexture2D renderTarget = {};
inline float shaderTime = 0.0f;  // sent as iTime; runs on across shader changes
inline float elapsed = 0.0f;     // show time since the last automatic change
inline int32_t mouseStartX = 0;  // the pointer sample that every pass compares with
inline int32_t mouseStartY = 0;

inline Shader currentShader = {};             // the shader in use
inline float timeDiv = 2.0f;                  // the current shader's time divisor
inline int32_t timeLocation = -1;             // iTime in currentShader; -1 when it has none
inline std::array<float, 3> resolution = {};  // the value last sent as iResolution
