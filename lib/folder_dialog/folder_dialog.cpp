#include "folder_dialog.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "modal.h"

extern char **environ;

namespace {

// While the chooser is open the settings window's events are processed this often.
constexpr int kEventPeriodMs = 20;

std::string chosen;  // the last answer; the caller reads it until the next call

struct Output {
  bool ran = false;  // the program was started and ended normally
  int exitCode = -1;
  std::string out;
};

// PATH, or where the system looks without one.
std::string SearchPath() {
  if (const char *path = getenv("PATH")) return path;
  std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
  confstr(_CS_PATH, fallback.data(), fallback.size());
  return fallback.c_str();  // up to the terminating zero
}

// The program `name` in the first absolute PATH folder that holds it as an executable file; empty when
// none does. An empty or relative entry would be taken from the working directory, which is the
// program folder, so it is never searched.
std::string FindProgram(const std::string &name) {
  const std::string path = SearchPath();
  for (size_t start = 0, end; start <= path.size(); start = end + 1) {
    end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    if (!folder.starts_with('/')) continue;
    const std::string program = folder + (folder.ends_with('/') ? "" : "/") + name;
    std::error_code error;
    if (std::filesystem::is_regular_file(program, error) && access(program.c_str(), X_OK) == 0) return program;
  }
  return {};
}

// Starts argv[0], found on PATH, without a shell, standard input and standard error on /dev/null
// (GTK's warnings are not the program's messages) and standard output into a pipe; collects the
// output and waits for the end, processing the held window's events all the while.
Output Run(const std::vector<std::string> &args) {
  Output result;
  const std::string program = FindProgram(args[0]);
  if (program.empty()) return result;
  std::vector<char *> argv;
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  pid_t pid;
  const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawnError != 0) {
    close(pipeFds[0]);
    return result;
  }

  pollfd output = {pipeFds[0], POLLIN, 0};
  char block[4096];
  for (;;) {
    rl::PollEventsHeld();
    if (poll(&output, 1, kEventPeriodMs) <= 0) continue;
    const ssize_t n = read(pipeFds[0], block, sizeof block);
    if (n > 0) {
      result.out.append(block, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);

  int status;
  pid_t ended;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 || (ended < 0 && errno == EINTR)) {
    rl::PollEventsHeld();
    poll(nullptr, 0, kEventPeriodMs);
  }
  // What reached the window since the last round came while the chooser was open: dropped too.
  rl::PollEventsHeld();
  if (ended < 0) return result;
  result.ran = WIFEXITED(status);
  result.exitCode = result.ran ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

char const *tinyfd_selectFolderDialog(char const *aTitle, char const *aDefaultPath) {
  std::vector<std::string> args = {"zenity", "--file-selection", "--directory"};
  // zenity 3.44 sets the modal state, yet takes the parent only for its message dialogs, not for the
  // file selection; the hold on the window is ours either way.
  if (const unsigned long owner = rl::ModalOwnerId()) {
    args.push_back("--modal");
    args.push_back("--attach=" + std::to_string(owner));
  }
  if (aTitle) args.push_back(std::string("--title=") + aTitle);
  if (aDefaultPath && *aDefaultPath) {
    // With a trailing "/" zenity opens the folder itself rather than its parent.
    std::string folder = aDefaultPath;
    if (folder.back() != '/') folder += '/';
    args.push_back("--filename=" + folder);
  }

  // Exit 1 is a cancel (or no display), 127 or a failed start a missing zenity.
  const Output result = Run(args);
  if (!result.ran || result.exitCode != 0) return nullptr;

  // zenity ends the answer with one "\n"; a folder name may hold newlines of its own.
  std::string answer = result.out;
  if (!answer.empty() && answer.back() == '\n') answer.pop_back();
  std::error_code error;
  if (answer.empty() || !std::filesystem::is_directory(answer, error)) return nullptr;
  chosen = std::move(answer);
  return chosen.c_str();
}
