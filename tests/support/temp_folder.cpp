/*
 * Creates a uniquely named folder under the system temporary directory with mkdtemp and offers
 * file helpers relative to it. The destructor removes it recursively and ignores errors, so it
 * does not throw.
 */
#include "temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lumora2-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  dir_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken rights away to provoke failures; give them back so the folder can go.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

void TempFolder::Write(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path path = dir_ / relative;
  // For a plain name the parent is the folder itself, which already exists, so nothing is created.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failure to open and a failure to write both throw.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void TempFolder::MakeFolder(std::string_view relative) const {
  std::filesystem::create_directories(dir_ / relative);
}

std::string TempFolder::Read(std::string_view relative) const {
  std::ifstream file(dir_ / relative, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + (dir_ / relative).string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool TempFolder::Exists(std::string_view relative) const {
  std::error_code ignored;
  // symlink_status counts a dangling link as existing; an error gives false.
  return std::filesystem::exists(std::filesystem::symlink_status(dir_ / relative, ignored));
}

}  // namespace support
