// Whole text files: read by the program's decoding rule, written one byte per character.
#pragma once

#include <string>
#include <string_view>

// The file's text (DecodeText). A path that names nothing, a folder, anything else that is no
// regular file (a FIFO, a socket, a device, also behind a link) or a file that cannot be read is the
// failure "Error reading from stream".
std::u16string ReadTextFile(std::u16string_view path);

// Creates the file or replaces its whole content: each character as one byte, the low 8 bits of
// its code, no byte-order mark. The text goes to a new file beside it, which is flushed to the disk
// and renamed over it, so a failure or a crash leaves the old file whole; the new file keeps the old
// one's permission bits (without one: 0666 less the umask). Through a symbolic link the link's target
// is replaced. A file that cannot be opened for writing, or a text that cannot be written, is the
// failure "Error writing to stream", and the new file is removed.
void WriteTextFile(std::u16string_view path, std::u16string_view text);
