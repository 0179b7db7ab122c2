// The table of files built into the program, by name.
#pragma once

#include <string_view>

// `bytes` must live as long as the process (compiled-in data); a second registration of a name
// replaces the first.
void RegisterBuiltinFile(std::u16string_view name, std::string_view bytes);

// The bytes registered under `name`; empty when nothing is registered under it.
std::string_view BuiltinFile(std::u16string_view name);
