// The random pick of a shader from shaderList, with its time divisor and its two uniforms.
#pragma once

#include <string_view>

// The time divisor of a shader's text: the integer between the first and the second ":" of the first
// line that contains "timediv:" and gives 1 or more; 2 when there is none, and also when the text,
// once its carriage returns are removed, holds no line feed.
float TimeDivisor(std::u16string_view text);

// Loads a random entry of shaderList as currentShader, releases the one it replaces (never the
// layer's default shader), reads the file's time divisor, sends iTime (shaderTime) and iResolution
// (renderW, renderH, 1) and prints the path. An empty list is the failure "List index out of range";
// an entry that cannot be read as a file is "Error reading from stream".
void PickShader();
