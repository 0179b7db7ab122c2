// Running a program under test: argument vector, working directory and environment in; standard
// output, standard error and the exit code out, while it runs and after it has ended.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

using namespace std::chrono_literals;

struct ChildOptions {
  std::string cwd;               // empty: the test's own working directory
  std::vector<std::string> env;  // NAME=VALUE, added to the test's environment or replacing an entry
  bool closeStdout = false;      // start the child with standard output closed
  std::string stdoutFile;        // non-empty: standard output goes to this file instead of a pipe
  long addressSpaceKb = 0;       // non-zero: the child runs with at most this much address space
  // Where the test runs as root, whom no permission bits stop: the child runs as the user and group
  // nobody (65534), without supplementary groups. Its program must then be reachable for nobody.
  bool asNobody = false;
};

// A running child. The destructor kills a child that still runs and reaps it.
class Child {
 public:
  Child(const std::vector<std::string> &argv, const ChildOptions &options = {});
  ~Child();
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;

  pid_t pid() const { return pid_; }
  // True once standard output holds `text`; false when the time runs out or the child ends first.
  bool WaitForStdout(std::string_view text, std::chrono::milliseconds timeout = 30s);
  // True once standard output holds `text` `count` times.
  bool WaitForStdoutCount(std::string_view text, int count, std::chrono::milliseconds timeout = 30s);
  // The exit code (128 + the signal for a death by signal), or nothing when the time runs out.
  std::optional<int> Wait(std::chrono::milliseconds timeout = 30s);
  bool Running();
  void Kill();  // SIGTERM, then SIGKILL when that has not ended it within 2 s
  std::string Stdout() const;
  std::string Stderr() const;
  // The child's largest resident set in KiB, once it has ended (0 before).
  long PeakRssKb() const { return peakRssKb_; }

 private:
  void ReadOutput();
  bool Reap(int flags);

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  long peakRssKb_ = 0;
  int outFd_ = -1;
  int errFd_ = -1;
  int stopFds_[2] = {-1, -1};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::string out_;
  std::string err_;
  bool outputClosed_ = false;
  std::thread reader_;
};

struct Result {
  int exitCode = -1;  // -1 when the child did not end in time (it is then killed)
  std::string out;
  std::string err;
  long peakRssKb = 0;
};

Result RunToEnd(const std::vector<std::string> &argv, const ChildOptions &options = {},
                std::chrono::milliseconds timeout = 60s);

// Number of times `part` occurs in `text`, without overlap.
int CountOf(std::string_view text, std::string_view part);

}  // namespace support
