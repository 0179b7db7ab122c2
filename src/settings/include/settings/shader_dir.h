// The shader folder: the program folder followed by "/shader/". Start-up sets it once; loading the
// settings copies it into the folder text, and the show lists it for its shaders.
#pragma once

#include <string>

inline std::u16string shaderDir;
