// A fresh temporary folder for one test, removed with all that it holds.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;

  const std::filesystem::path &dir() const { return dir_; }
  std::filesystem::path operator/(std::string_view relative) const { return dir_ / relative; }

  // Writes `bytes` to a file below the folder, making the folders on the way.
  void Write(std::string_view relative, std::string_view bytes) const;
  void MakeFolder(std::string_view relative) const;
  std::string Read(std::string_view relative) const;  // the whole file; throws when it cannot be read
  bool Exists(std::string_view relative) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace support
