/*
 * Moves the folder text into the text box's byte buffer and back. FillTextBoxBuffer writes whole
 * characters as UTF-8. ReadTextBoxBuffer replays the same encoding over the original text to find
 * how many of its characters survived, keeps those unchanged, and passes only the bytes after them
 * to BytesToText.
 */
#include "text_box_buffer.h"

#include <cstring>

#include "base/utf.h"

namespace {

// The character at `i`, a surrogate pair counting as one, and its bytes in the buffer.
struct Piece {
  size_t units;
  std::string bytes;
};

Piece PieceAt(std::u16string_view text, size_t i) {
  const size_t units = IsSurrogatePairAt(text, i) ? 2 : 1;
  return {units, EncodeName(text.substr(i, units))};
}

}  // namespace

void FillTextBoxBuffer(TextBoxBuffer &buffer, std::u16string_view text) {
  buffer.fill('\0');
  size_t filled = 0;
  for (size_t i = 0; i < text.size();) {
    const Piece piece = PieceAt(text, i);
    // The >= keeps one byte free for the terminating zero: with 60 bytes filled, a 4-byte piece
    // would reach 64 and stops the fill.
    if (filled + piece.bytes.size() >= buffer.size()) break;
    piece.bytes.copy(buffer.data() + filled, piece.bytes.size());
    filled += piece.bytes.size();
    i += piece.units;
  }
}

std::u16string ReadTextBoxBuffer(const TextBoxBuffer &buffer, std::u16string_view filledFrom) {
  const std::string_view bytes(buffer.data(), strnlen(buffer.data(), buffer.size()));
  std::u16string text;
  size_t written = 0;
  for (size_t i = 0; i < filledFrom.size();) {
    const Piece piece = PieceAt(filledFrom, i);
    if (written + piece.bytes.size() >= buffer.size()) break;  // FillTextBoxBuffer stopped here
    if (written + piece.bytes.size() > bytes.size()) return text;  // Backspace cut into it
    text += filledFrom.substr(i, piece.units);
    written += piece.bytes.size();
    i += piece.units;
  }
  return text + BytesToText(bytes.substr(written));
}
