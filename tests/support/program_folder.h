// A fresh temporary program folder holding a copy of the built program, for one test: the program
// treats the folder of its own file as the program folder, so each test gets a folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_folder.h"

namespace support {

class ProgramFolder : public TempFolder {
 public:
  ProgramFolder();  // a new folder with a copy of the program in it

  std::filesystem::path program() const { return dir() / "lumora2"; }

  // Runs the program with `args`, from a working directory other than the program folder.
  Result Run(const std::vector<std::string> &args, ChildOptions options = {},
             std::chrono::milliseconds timeout = 60s) const;
  std::vector<std::string> Command(const std::vector<std::string> &args) const;
};

// The folder where tests keep pictures for a person to look at.
std::filesystem::path ArtefactDir();

}  // namespace support
