// Whole text files: read by the program's decoding rule, written one byte per character.
#pragma once

#include <string>
#include <string_view>

// The file's text (DecodeText). A path that names nothing, a folder or a file that cannot be read
// is the failure "Error reading from stream".
std::u16string ReadTextFile(std::u16string_view path);

// Creates the file or replaces its whole content: each character as one byte, the low 8 bits of
// its code, no byte-order mark. A file that cannot be created or written is the failure
// "Error writing to stream".
void WriteTextFile(std::u16string_view path, std::u16string_view text);
