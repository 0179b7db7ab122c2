/*
 * Copies the built program into each fresh folder and runs it with the root directory as its
 * working directory unless the options name another, so the program can find its folder only from
 * its own file.
 */
#include "program_folder.h"

namespace support {

ProgramFolder::ProgramFolder() { std::filesystem::copy_file(LUMORA2_BINARY, program()); }

std::vector<std::string> ProgramFolder::Command(const std::vector<std::string> &args) const {
  std::vector<std::string> command{program().string()};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

Result ProgramFolder::Run(const std::vector<std::string> &args, ChildOptions options,
                          std::chrono::milliseconds timeout) const {
  // Not `= "/"`: inlined here, that assignment trips a false -Wrestrict warning of GCC 12.
  if (options.cwd.empty()) options.cwd = std::string(1, '/');
  return RunToEnd(Command(args), options, timeout);
}

// The folder comes from a compile-time definition.
std::filesystem::path ArtefactDir() { return LUMORA_ARTEFACT_DIR; }

}  // namespace support
