/*
 * Decodes argv once into UTF-16 strings and keeps them, in order, for later lookups.
 */
#include "base/arguments.h"

#include "base/utf.h"

namespace {

std::vector<std::u16string> arguments;

}  // namespace

void KeepArguments(int argc, char **argv) {
  for (int i = 0; i < argc; ++i) arguments.push_back(DecodeName(argv[i]));
}

const std::vector<std::u16string> &Arguments() { return arguments; }
