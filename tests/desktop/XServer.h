// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server of the test's own (Xvfb on a display it picks itself), for what only a real
// window system shows, and xdotool to press a key in one of its windows.
#include <gtest/gtest.h>
#include <poll.h>

#include <cstdlib>
#include <string>

#include "Launch.h"

namespace zolga::test {

inline bool OnPath(const std::string& program) {
  const std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

class XServer {
 public:
  XServer() {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) return;
    int ready[2];
    if (pipe(ready) != 0) return;
    // Xvfb writes the display's number to the descriptor once it accepts clients.
    const std::string fd = std::to_string(ready[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    std::string exe = "Xvfb";
    std::vector<std::string> args = {exe, "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    std::string number;
    char c = 0;
    while (pid_ > 0 && poll(&p, 1, 30000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ > 0) Kill(pid_);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Empty when no server could be started here.
  const std::string& display() const { return display_; }

  // Runs xdotool on this display; true when it succeeds.
  bool Xdotool(const std::string& args) const {
    const std::string command = "DISPLAY=" + display_ + " timeout 60 xdotool " + args + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace zolga::test
