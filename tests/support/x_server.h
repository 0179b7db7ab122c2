// An X server of a test's own on a free display number, gone with the object: Xvfb with one screen,
// or Xorg with the dummy driver where a test needs several monitors.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

namespace support {

class XServer {
 public:
  explicit XServer(int width = 1920, int height = 1080);
  // Xorg with the configuration file `config`, then each command of `setUp` (xrandr, for instance) on
  // it. Throws when Xorg cannot start here (it must run as root) or a command fails.
  XServer(const std::string &config, const std::vector<std::vector<std::string>> &setUp);
  ~XServer();
  XServer(const XServer &) = delete;
  XServer &operator=(const XServer &) = delete;

  const std::string &display() const { return display_; }  // ":N"
  // The environment entries that send a child to this server (and keep zenity's settings quiet).
  std::vector<std::string> Env() const;
  // Sends this process's own windows to this server.
  void UseInThisProcess() const;

 private:
  void Start(std::vector<std::string> argv);  // argv without -displayfd, which Start adds

  std::string display_;
  std::unique_ptr<Child> server_;
};

}  // namespace support
