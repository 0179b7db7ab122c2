/*
 * Starts Xvfb or Xorg as a Child and learns its display number through the -displayfd pipe before
 * the constructor returns. Env and UseInThisProcess point other programs, or this process, at that
 * display. The default destructor destroys the Child, which ends the server with SIGTERM and then
 * SIGKILL.
 */
#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace support {

XServer::XServer(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  Start({"Xvfb", "-screen", "0", screen, "-noreset", "-nolisten", "tcp"});
}

XServer::XServer(const std::string &config, const std::vector<std::vector<std::string>> &setUp) {
  Start({"Xorg", "-config", config, "-noreset", "-nolisten", "tcp", "-logfile", "/dev/null", "-novtswitch",
         "-sharevts"});
  for (const std::vector<std::string> &command : setUp) {
    // The setup commands run with this server's environment, and the first one that fails throws
    // with its standard error.
    const Result result = RunToEnd(command, {.env = Env()});
    if (result.exitCode != 0) throw std::runtime_error(command[0] + " failed: " + result.err);
  }
}

void XServer::Start(std::vector<std::string> argv) {
  // The server picks a free display and writes its number to the descriptor given by -displayfd once
  // it accepts connections. The write end is inherited (no close-on-exec), the read end is not.
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  fcntl(ready[1], F_SETFD, 0);
  // Inserted after the program name, e.g. {"Xvfb", "-displayfd", "5", "-screen", ...}.
  argv.insert(argv.begin() + 1, {"-displayfd", std::to_string(ready[1])});
  server_ = std::make_unique<Child>(argv);
  // Once the parent's copy of the write end is closed, a server that dies before writing makes
  // read see end of file instead of waiting.
  close(ready[1]);
  std::string number;
  pollfd wait = {ready[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 20000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  // An empty number means no display was announced.
  if (number.empty()) throw std::runtime_error(argv[0] + " did not start: " + server_->Stderr());
  display_ = ":" + number;
}

XServer::~XServer() = default;

std::vector<std::string> XServer::Env() const {
  return {"DISPLAY=" + display_, "GSETTINGS_BACKEND=memory", "XAUTHORITY=/dev/null"};
}

void XServer::UseInThisProcess() const {
  for (const std::string &entry : Env()) {
    const size_t eq = entry.find('=');
    setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
  }
}

}  // namespace support
