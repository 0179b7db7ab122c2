#include "folder_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

std::string chosen;  // the last answer; the caller reads it until the next call

struct Output {
  bool ran = false;  // the program was started and ended normally
  int exitCode = -1;
  std::string out;
};

// Starts argv[0] from PATH without a shell, standard input and standard error on /dev/null (GTK's
// warnings are not the program's messages) and standard output into a pipe; collects the output and
// waits for the end.
Output Run(const std::vector<std::string> &args) {
  Output result;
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
  const int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawnError != 0) {
    close(pipeFds[0]);
    return result;
  }

  char block[4096];
  for (;;) {
    const ssize_t n = read(pipeFds[0], block, sizeof block);
    if (n > 0) {
      result.out.append(block, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);

  int status;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return result;
  }
  result.ran = WIFEXITED(status);
  result.exitCode = result.ran ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

char const *tinyfd_selectFolderDialog(char const *aTitle, char const *aDefaultPath) {
  std::vector<std::string> args = {"zenity", "--file-selection", "--directory"};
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
