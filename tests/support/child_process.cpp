/*
 * Spawns a program with posix_spawnp, with standard input on /dev/null and standard output and
 * error on pipes, or output to a file or closed, and a reader thread drains those pipes into
 * strings under a mutex. The constructor starts that thread last. Waiting methods sleep on the
 * condition variable it signals after each read and once both pipes have ended. Reap collects the
 * exit code and peak memory with wait4 and then lets the reader finish; Wait polls Reap, Kill goes
 * from SIGTERM to SIGKILL, and the destructor kills, stops the reader through a third pipe and
 * closes the descriptors.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char **environ;

namespace support {

namespace {

// The posix_spawn functions return an error number instead of setting errno, so a nonzero result
// goes straight to strerror.
void Check(int result, const char *what) {
  if (result != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(result));
}

// The '=' stays in the name, so the change "DISPLAY=:1" removes an inherited "DISPLAY=:0" but
// keeps "DISPLAY2=x", and the change is then appended.
std::vector<std::string> MergedEnvironment(const std::vector<std::string> &changes) {
  std::vector<std::string> env;
  for (char **e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string &change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(env, [&](const std::string &entry) { return entry.starts_with(name); });
    env.push_back(change);
  }
  return env;
}

// The pointers point into the strings themselves, so `texts` must outlive their use and stay
// unchanged; the trailing null is the end marker that exec expects.
std::vector<char *> PointersTo(std::vector<std::string> &texts) {
  std::vector<char *> pointers;
  for (std::string &text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// The search resumes after each match, so "aaaa" holds "aa" twice, not three times.
int CountOf(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

Child::Child(const std::vector<std::string> &argv, const ChildOptions &options) {
  int out[2] = {-1, -1};
  int err[2];
  // Without a pipe, `out` stays {-1, -1}; outFd_ then becomes -1 and the reader's poll skips it.
  if (!options.closeStdout && options.stdoutFile.empty() && pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe");
  // O_CLOEXEC keeps these ends out of other children; the spawned child gets its ends only through
  // dup2, whose copies carry no close-on-exec flag.
  if (pipe2(err, O_CLOEXEC) != 0 || pipe2(stopFds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");

  posix_spawn_file_actions_t actions;
  Check(posix_spawn_file_actions_init(&actions), "spawn actions");
  Check(posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0), "stdin");
  if (options.closeStdout)
    Check(posix_spawn_file_actions_addclose(&actions, 1), "close stdout");
  else if (!options.stdoutFile.empty())
    Check(posix_spawn_file_actions_addopen(&actions, 1, options.stdoutFile.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0644),
          "stdout file");
  else
    Check(posix_spawn_file_actions_adddup2(&actions, out[1], 1), "stdout");
  Check(posix_spawn_file_actions_adddup2(&actions, err[1], 2), "stderr");
  if (!options.cwd.empty())
    Check(posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str()), "chdir");

  // The child starts with default signal handling, whatever the test process ignores.
  posix_spawnattr_t attributes;
  Check(posix_spawnattr_init(&attributes), "spawn attributes");
  sigset_t all;
  sigfillset(&all);
  Check(posix_spawnattr_setsigdefault(&attributes, &all), "signal defaults");
  sigset_t none;
  sigemptyset(&none);
  // An empty mask also unblocks any signal that the test process has blocked.
  Check(posix_spawnattr_setsigmask(&attributes, &none), "signal mask");
  Check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK),
        "spawn flags");

  // With addressSpaceKb 131072 and argv {"/x/lumora2", "/p"}, args become {"/bin/sh", "-c",
  // "ulimit -v 131072 && exec \"$@\"", "sh", "/x/lumora2", "/p"}; "sh" fills $0, so "$@" is
  // exactly the original argv. setpriv is inserted afterwards, so it runs before the shell.
  std::vector<std::string> args = argv;
  // posix_spawn sets no limits: a shell sets the limit and then becomes the program.
  if (options.addressSpaceKb > 0)
    args.insert(args.begin(), {"/bin/sh", "-c", "ulimit -v " + std::to_string(options.addressSpaceKb) +
                                                    " && exec \"$@\"", "sh"});
  // Nor any user: setpriv changes it and then becomes the program, which keeps the child's pid.
  if (options.asNobody && geteuid() == 0)
    args.insert(args.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
  std::vector<std::string> env = MergedEnvironment(options.env);
  const int spawned = posix_spawnp(&pid_, args.at(0).c_str(), &actions, &attributes,
                                   PointersTo(args).data(), PointersTo(env).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent drops its write ends so that the reader sees end of file once the child, and
  // whatever it started, has closed its copies.
  if (out[1] >= 0) close(out[1]);
  close(err[1]);
  outFd_ = out[0];
  errFd_ = err[0];
  // Checked only after the cleanup above, so a failed spawn still frees the actions and closes the
  // write ends.
  Check(spawned, ("spawn " + args[0]).c_str());
  // Started once the descriptors are in place. The thread holds `this`, which is one reason
  // copying is deleted.
  reader_ = std::thread([this] { ReadOutput(); });
}

Child::~Child() {
  Kill();
  const char stop = 1;
  (void)!write(stopFds_[1], &stop, 1);
  reader_.join();
  for (int fd : {outFd_, errFd_, stopFds_[0], stopFds_[1]})
    if (fd >= 0) close(fd);
}

void Child::ReadOutput() {
  while (outFd_ >= 0 || errFd_ >= 0) {
    pollfd fds[3] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}, {stopFds_[0], POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) continue;
    // A stop returns at once and leaves outputClosed_ false.
    if (fds[2].revents) return;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !fds[i].revents) continue;
      char buffer[4096];
      // A read of 0 or an error ends that stream, and its descriptor is closed and set to -1.
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      std::lock_guard lock(mutex_);
      if (n > 0) {
        (i == 0 ? out_ : err_).append(buffer, n);
      } else {
        (i == 0 ? outFd_ : errFd_) = -1;
        close(fds[i].fd);
      }
      changed_.notify_all();
    }
  }
  std::lock_guard lock(mutex_);
  outputClosed_ = true;
  changed_.notify_all();
}

bool Child::WaitForStdout(std::string_view text, std::chrono::milliseconds timeout) {
  return WaitForStdoutCount(text, 1, timeout);
}

bool Child::WaitForStdoutCount(std::string_view text, int count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The count is checked again after the wait, so a wake on closed output, or a timeout, gives
  // false unless the text did arrive.
  return changed_.wait_for(lock, timeout, [&] { return CountOf(out_, text) >= count || outputClosed_; }) &&
         CountOf(out_, text) >= count;
}

bool Child::Reap(int flags) {
  if (exitCode_) return true;
  int status = 0;
  rusage usage{};
  if (wait4(pid_, &status, flags, &usage) != pid_) return false;
  // A death by signal maps above 128: SIGKILL (9) gives 137.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // On Linux, ru_maxrss is in KiB.
  peakRssKb_ = usage.ru_maxrss;
  // Let the reader take in what the child wrote last.
  std::unique_lock lock(mutex_);
  // The wait is bounded to 2 s, because a descendant that keeps a pipe open would otherwise hold
  // it for ever.
  changed_.wait_for(lock, 2s, [&] { return outputClosed_; });
  return true;
}

std::optional<int> Child::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Polls every 2 ms, so a child that has ended is noticed within about 2 ms.
  while (!Reap(WNOHANG)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(2ms);
  }
  return exitCode_;
}

bool Child::Running() { return !Reap(WNOHANG); }

void Child::Kill() {
  // A set exitCode_ means already reaped; pid_ stays -1 when the spawn failed.
  if (exitCode_ || pid_ <= 0) return;
  // Politely first, so that servers remove their sockets and lock files.
  kill(pid_, SIGTERM);
  if (!Wait(2s)) {
    kill(pid_, SIGKILL);
    Reap(0);
  }
}

std::string Child::Stdout() const {
  std::lock_guard lock(mutex_);
  return out_;
}

std::string Child::Stderr() const {
  std::lock_guard lock(mutex_);
  return err_;
}

Result RunToEnd(const std::vector<std::string> &argv, const ChildOptions &options,
                std::chrono::milliseconds timeout) {
  Child child(argv, options);
  const std::optional<int> code = child.Wait(timeout);
  // On timeout the child is killed and the code stays empty, so the Result reports -1.
  if (!code) child.Kill();
  return {code.value_or(-1), child.Stdout(), child.Stderr(), child.PeakRssKb()};
}

}  // namespace support
