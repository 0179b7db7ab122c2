// An X server of a test's own: Xvfb on a free display number, with one screen, gone with the object.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

namespace support {

class XServer {
 public:
  explicit XServer(int width = 1920, int height = 1080);
  ~XServer();
  XServer(const XServer &) = delete;
  XServer &operator=(const XServer &) = delete;

  const std::string &display() const { return display_; }  // ":N"
  // The environment entries that send a child to this server (and keep zenity's settings quiet).
  std::vector<std::string> Env() const;
  // Sends this process's own windows to this server.
  void UseInThisProcess() const;

 private:
  std::string display_;
  std::unique_ptr<Child> server_;
};

}  // namespace support
