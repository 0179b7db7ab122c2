// What a path names, and the raw listing of a folder. Paths are text with "/" separators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PathKind { Nothing, File, Folder };

// Follows symbolic links; anything present that is no folder counts as a file.
PathKind WhatPathNames(std::u16string_view path);

// The entry names in the order the file system gives them, "." and ".." included; a path that
// names no folder that can be listed gives no entries.
std::vector<std::u16string> ListFolder(std::u16string_view path);
