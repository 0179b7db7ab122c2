// A fresh temporary program folder holding a copy of the built program, for one test: the program
// treats the folder of its own file as the program folder, so each test gets a folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"

namespace support {

class ProgramFolder {
 public:
  ProgramFolder();   // a new folder with a copy of the program in it
  ~ProgramFolder();  // removes the folder and all that it holds
  ProgramFolder(const ProgramFolder &) = delete;
  ProgramFolder &operator=(const ProgramFolder &) = delete;

  const std::filesystem::path &dir() const { return dir_; }
  std::filesystem::path program() const { return dir_ / "lumora2"; }
  std::filesystem::path operator/(std::string_view relative) const { return dir_ / relative; }

  // Writes `bytes` to a file below the folder, making the folders on the way.
  void Write(std::string_view relative, std::string_view bytes) const;
  void MakeFolder(std::string_view relative) const;
  std::string Read(std::string_view relative) const;  // the whole file; throws when it cannot be read
  bool Exists(std::string_view relative) const;

  // Runs the program with `args`, from a working directory other than the program folder.
  Result Run(const std::vector<std::string> &args, ChildOptions options = {},
             std::chrono::milliseconds timeout = 60s) const;
  std::vector<std::string> Command(const std::vector<std::string> &args) const;

 private:
  std::filesystem::path dir_;
};

// The folder where tests keep pictures for a person to look at.
std::filesystem::path ArtefactDir();

}  // namespace support
