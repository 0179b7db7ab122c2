/*
 * Finds the running program's file through the /proc/self/exe link, makes its folder the working
 * directory and keeps that folder, decoded as a file name, for ProgramFolder. Until
 * EnterProgramFolder or SetProgramFolder runs, ProgramFolder is empty; EnterProgramFolder returns
 * a message instead of failing.
 */
#include "base/program_folder.h"

#include <unistd.h>

#include <utility>

#include "base/utf.h"

namespace {

std::u16string programFolder;

// The path that /proc/self/exe names, however long; nothing when it cannot be read.
std::optional<std::string> ProgramFile() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return std::nullopt;
    // readlink cuts the path to the buffer without saying so, so only a shorter result is whole;
    // otherwise the buffer doubles, 256 to 512 and on.
    if (static_cast<size_t>(length) < path.size()) {
      path.resize(static_cast<size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::optional<std::u16string_view> EnterProgramFolder() {
  const std::optional<std::string> file = ProgramFile();
  if (!file) return u"Cannot find the program file";
  const size_t slash = file->rfind('/');
  // A program at "/x" gives "/", and one at "/usr/bin/x" gives "/usr/bin".
  const std::string folder = slash == 0 ? "/" : file->substr(0, slash);
  if (chdir(folder.c_str()) != 0) return u"Cannot enter the program folder";
  SetProgramFolder(DecodeName(folder));
  return std::nullopt;
}

const std::u16string &ProgramFolder() { return programFolder; }

void SetProgramFolder(std::u16string folder) { programFolder = std::move(folder); }
