/*
 * Keeps a name-to-bytes table that registrations fill and lookups search linearly. It stores
 * views, so the bytes are never copied.
 */
#include "base/builtin_files.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::u16string, std::string_view>> &Table() {
  // A function-local static is constructed on first use, so registration works whatever the order
  // of static initialisation.
  static std::vector<std::pair<std::u16string, std::string_view>> table;
  return table;
}

}  // namespace

void RegisterBuiltinFile(std::u16string_view name, std::string_view bytes) {
  for (auto &[entryName, entryBytes] : Table()) {
    if (entryName == name) {
      entryBytes = bytes;
      return;
    }
  }
  Table().emplace_back(name, bytes);
}

std::string_view BuiltinFile(std::u16string_view name) {
  for (const auto &[entryName, entryBytes] : Table())
    if (entryName == name) return entryBytes;
  return {};
}
