// The show's shader folder: the program folder followed by "/shader/", set once at start-up.
#pragma once

#include <string>

inline std::u16string shaderDir;
