#include "process.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "failure.h"
#include "utf.h"

namespace {

std::u16string programFolder;
std::vector<std::u16string> arguments;

// A handler rather than SIG_IGN: the write that hits a closed pipe then fails with EPIPE just the
// same, and programs that we start do not inherit an ignored SIGPIPE.
void OnBrokenPipe(int) {}

std::string ProgramFile() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) Fail(u"Cannot find the program file");
    if (static_cast<size_t>(length) < path.size()) {
      path.resize(static_cast<size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

void StartProcess(int argc, char **argv) {
  struct sigaction action = {};
  action.sa_handler = OnBrokenPipe;
  sigaction(SIGPIPE, &action, nullptr);

  const std::string file = ProgramFile();
  const size_t slash = file.rfind('/');
  const std::string folder = slash == 0 ? "/" : file.substr(0, slash);
  if (chdir(folder.c_str()) != 0) Fail(u"Cannot enter the program folder");
  SetProgramFolder(DecodeName(folder));

  for (int i = 0; i < argc; ++i) arguments.push_back(DecodeName(argv[i]));
}

const std::u16string &ProgramFolder() { return programFolder; }

void SetProgramFolder(std::u16string folder) { programFolder = std::move(folder); }

const std::vector<std::u16string> &Arguments() { return arguments; }

void AtExit(void (*routine)()) { std::atexit(routine); }

void EndProcess(int exitCode) { std::exit(exitCode); }
