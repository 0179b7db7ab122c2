#include "folder_dialog.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "rl_native.h"

extern char **environ;

namespace {

// While the chooser is open the settings window's events are processed this often.
constexpr int kEventPeriodMs = 20;
// How long zenity may take to end after SIGTERM before SIGKILL ends it, and how often we look.
constexpr auto kEndGrace = std::chrono::milliseconds(200);
constexpr int kEndPeriodMs = 5;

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

// Appends to `text` what `fd` (non-blocking) holds now, at most `limit` bytes, so that a steady
// writer cannot keep the caller here. False once the output has ended or cannot be read.
bool Drain(int fd, size_t limit, std::string &text) {
  char block[4096];
  for (size_t taken = 0; taken < limit;) {
    const ssize_t n = read(fd, block, std::min(sizeof block, limit - taken));
    if (n > 0) {
      text.append(block, static_cast<size_t>(n));
      taken += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return n < 0 && errno == EAGAIN;
    }
  }
  return true;
}

// The most that the pipe holds unread (never less than PIPE_BUF).
size_t PipeCapacity(int fd) { return static_cast<size_t>(std::max(fcntl(fd, F_GETPIPE_SZ), PIPE_BUF)); }

// Reaps the child once it has ended, waiting for that unless `flags` holds WNOHANG: its id then (with
// `status`), 0 while it runs, -1 when it is no child of ours to wait for.
pid_t Reap(pid_t pid, int &status, int flags = WNOHANG) {
  pid_t ended;
  while ((ended = waitpid(pid, &status, flags)) < 0 && errno == EINTR) {
  }
  return ended;
}

// Ends the child and reaps it: SIGTERM, and SIGKILL if it has not ended within the grace.
void EndChild(pid_t pid) {
  kill(pid, SIGTERM);
  const auto giveUp = std::chrono::steady_clock::now() + kEndGrace;
  int status;
  while (Reap(pid, status) == 0) {
    if (std::chrono::steady_clock::now() >= giveUp) {
      kill(pid, SIGKILL);
      Reap(pid, status, 0);
      return;
    }
    poll(nullptr, 0, kEndPeriodMs);
  }
}

// Starts `program` with `args` without a shell: standard input and standard error on /dev/null (GTK's
// warnings are not the program's messages), standard output on `outFd`. Its id, or -1.
pid_t Spawn(const std::string &program, const std::vector<std::string> &args, int outFd) {
  std::vector<char *> argv;
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  // A clean signal state, whatever ours is: nothing blocked (we block the close signals while no
  // window is open) and every catchable signal at its default, since an ignored one survives exec.
  // The program ignores none of its own, so anything ignored was left by whoever started us (nohup's
  // SIGHUP, a shell's SIGINT for a background job) and is not meant for the chooser, which must end
  // when it is told to.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, catchable;
  sigemptyset(&none);
  sigfillset(&catchable);
  sigdelset(&catchable, SIGKILL);
  sigdelset(&catchable, SIGSTOP);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &catchable);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Starts argv[0], found on PATH, with its standard output into a pipe; collects the output until the
// program ends, processing the held window's events all the while.
Output Run(const std::vector<std::string> &args) {
  Output result;
  const std::string program = FindProgram(args[0]);
  if (program.empty()) return result;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  const pid_t pid = Spawn(program, args, pipeFds[1]);
  close(pipeFds[1]);
  if (pid < 0) {
    close(pipeFds[0]);
    return result;
  }

  // Non-blocking on our side only: zenity writes to a blocking pipe as to any standard output.
  const int out = pipeFds[0];
  fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
  const size_t capacity = PipeCapacity(out);
  pollfd output = {out, POLLIN, 0};
  int status;
  pid_t ended;
  // The answer is read as it comes, so that a long one cannot fill the pipe and stop zenity. The wait
  // ends when zenity does, not at the end of its output: a helper that it started may hold that open.
  while ((ended = Reap(pid, status)) == 0) {
    if (rl::PollEventsHeld()) {
      // The system is ending the program: the chooser ends with it, as a cancel.
      EndChild(pid);
      close(out);
      return result;
    }
    if (poll(&output, 1, kEventPeriodMs) > 0 && !Drain(out, capacity, result.out)) output.fd = -1;
  }
  // All that zenity wrote before it ended is in the pipe, which holds no more than its capacity.
  if (output.fd >= 0) Drain(out, capacity, result.out);
  close(out);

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
