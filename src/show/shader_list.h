// The list of shader files: the candidates in the shader folder, listed once when the show starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Full paths, shaderDir followed by the entry's name, in the order of the folder listing.
inline std::vector<std::u16string> shaderList;

// A candidate's extension, the text after the last "." of the name, contains "fs" (case-sensitive).
// "." and ".." never count; folders and hidden entries are not told apart.
bool IsShaderName(std::u16string_view name);

// Lists shaderDir once and fills shaderList. A folder that cannot be listed gives an empty list.
void BuildShaderList();
