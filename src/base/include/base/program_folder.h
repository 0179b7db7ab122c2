// The program folder: the folder of the program file, which start-up makes the working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finds the program file's own path, makes its folder the working directory and keeps that folder
// as the program folder. What failed, or nothing: "Cannot find the program file" or "Cannot enter
// the program folder".
std::optional<std::u16string_view> EnterProgramFolder();

// The folder of the program file: "/" separators, no trailing "/" except for the root itself.
const std::u16string &ProgramFolder();
void SetProgramFolder(std::u16string folder);
