// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game, started as a user starts it: its own environment, arguments and
// working folder, standard output and error into one file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zolga::test {

// `env` is the whole environment ("NAME=value") but for the sanitizers' options not in it, `args`
// come after the program's name, `output` is the file for standard output and error,
// `folder` the working folder (the test's own when empty).
inline pid_t Launch(std::vector<std::string> env, std::vector<std::string> args, const std::string& output,
                    const std::string& folder = "") {
  std::string program = ZOLGA_EXECUTABLE;
  // A sanitizer build's options (and leak suppressions) hold for the game as for the test.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
    const std::string set = std::string(name) + "=";
    const bool given = std::any_of(env.begin(), env.end(), [&](const std::string& e) { return e.rfind(set, 0) == 0; });
    if (const char* value = getenv(name); value != nullptr && !given) env.push_back(set + value);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{program.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = -1;
  const int r = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return r == 0 ? pid : -1;
}

// Waits up to `limit` for the process to end; its exit code, 128 + the signal that ended
// it, or -1 while it runs.
inline int ExitWithin(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < end);
  return -1;
}

inline void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  int status;
  waitpid(pid, &status, 0);
}

// Kills the process unless it has ended and been waited for already; for a test's
// tear-down, so that a failed check leaves no game running.
inline void EndIfRunning(pid_t pid) {
  siginfo_t info{};
  if (pid <= 0 || waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return;
  Kill(pid);
}

// The processes a test starts, ended with it.
class Launched {
 public:
  Launched() = default;
  Launched(const Launched&) = delete;
  Launched& operator=(const Launched&) = delete;
  ~Launched() { endAll(); }
  void endAll() {
    for (const pid_t pid : pids_) EndIfRunning(pid);
    pids_.clear();
  }
  pid_t operator()(pid_t pid) {
    pids_.push_back(pid);
    return pid;
  }

 private:
  std::vector<pid_t> pids_;
};

inline void WriteFileForTest(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// True once process `pid` holds a whole-file lock on `path` (read from the kernel).
inline bool HoldsLock(pid_t pid, const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  while (std::getline(locks, line)) {
    std::istringstream in(line);
    std::string n, kind, mode, rw, p, dev;
    in >> n >> kind >> mode >> rw >> p >> dev;
    if (kind == "FLOCK" && p == std::to_string(pid) && (dev + " ").find(inode) != std::string::npos) return true;
  }
  return false;
}

// Waits until `pid` holds the lock on `path`, or ends, or the generous limit passes.
inline bool WaitForLock(pid_t pid, const std::string& path, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!HoldsLock(pid, path) && std::chrono::steady_clock::now() < end) {
    siginfo_t ended{};
    // Looked at, not reaped: its exit code is still to be had.
    if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return HoldsLock(pid, path);
}

}  // namespace zolga::test
