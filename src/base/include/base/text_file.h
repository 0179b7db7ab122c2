// Whole text files: read by the program's decoding rule, written one byte per character.
#pragma once

#include <string>
#include <string_view>

// The file's text (DecodeText). A path that names nothing, a folder, anything else that is no
// regular file (a FIFO, a socket, a device, also behind a link) or a file that cannot be read is the
// failure "Error reading from stream".
std::u16string ReadTextFile(std::u16string_view path);

// Creates the file or replaces its whole content: each character as one byte, the low 8 bits of
// its code, no byte-order mark. Through a symbolic link the link's target is written; the link stays.
// - Where the folder allows it, the text goes to a new file beside the old one, which is flushed to
//   the disk and renamed over it: a failure or a crash leaves the old file whole. The new file keeps
//   the old one's permission bits (without one: 0666 less the umask); other hard links to the old
//   file keep the old text.
// - Where the folder takes no new file (no write permission) or lets none replace the old one (a
//   sticky folder and a file of somebody else), the old file, which must open for writing, takes the
//   text itself: the same file, with its owner, mode and hard links, cut to the new length and
//   flushed to the disk. Space for the new length is taken before any byte changes, so a full disk,
//   a quota or a file-size limit leaves the old text whole; only a crash or an I/O error during the
//   write itself can leave old and new bytes mixed.
// A file that does not open for writing, a folder that takes no new file where there is no old one,
// or a text that cannot be written is the failure "Error writing to stream"; no new file is left.
void WriteTextFile(std::u16string_view path, std::u16string_view text);
