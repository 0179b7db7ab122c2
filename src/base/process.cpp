#include "process.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "failure.h"
#include "utf.h"

namespace {

std::u16string programFolder;
std::vector<std::u16string> arguments;

// A handler rather than SIG_IGN: the write that hits a closed pipe then fails with EPIPE just the
// same, and programs that we start do not inherit an ignored SIGPIPE.
void OnBrokenPipe(int) {}

// The system's close message. The graphics layer takes it as its window's close request while a
// window is open; at other times it waits, blocked, for start-up to look at it.
constexpr int kCloseSignals[] = {SIGTERM, SIGINT, SIGHUP};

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

  // Default, not ignored as a starter may have left them, so that a blocked one stays pending.
  sigset_t closeSignals;
  sigemptyset(&closeSignals);
  for (const int number : kCloseSignals) {
    std::signal(number, SIG_DFL);
    sigaddset(&closeSignals, number);
  }
  sigprocmask(SIG_BLOCK, &closeSignals, nullptr);

  const std::string file = ProgramFile();
  const size_t slash = file.rfind('/');
  const std::string folder = slash == 0 ? "/" : file.substr(0, slash);
  if (chdir(folder.c_str()) != 0) Fail(u"Cannot enter the program folder");
  SetProgramFolder(DecodeName(folder));

  for (int i = 0; i < argc; ++i) arguments.push_back(DecodeName(argv[i]));
}

bool CloseRequestPending() {
  sigset_t pending;
  sigpending(&pending);
  for (const int number : kCloseSignals)
    if (sigismember(&pending, number)) return true;
  return false;
}

const std::u16string &ProgramFolder() { return programFolder; }

void SetProgramFolder(std::u16string folder) { programFolder = std::move(folder); }

const std::vector<std::u16string> &Arguments() { return arguments; }

void AtExit(void (*routine)()) { std::atexit(routine); }

void EndProcess(int exitCode) { std::exit(exitCode); }
