/*
 * Turns a console line that standard output refuses into a process failure.
 */
#include "base/console_line.h"

#include "base/console.h"
#include "base/failure.h"

void ConsoleLine(std::u16string_view text) {
  if (!TryConsoleLine(text)) Fail(u"Error writing to stream");
}
