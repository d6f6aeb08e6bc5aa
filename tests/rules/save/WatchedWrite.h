// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One slot written by a program of its own, under a preloaded stand-in that records the
// calls the write makes and can kill the program at one of them (calls/CallLog.cpp).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace zolga::test {

struct WatchedWrite {
  bool unnamedRefused = false;  // the system makes no file without a name
  const char* killAt = "";      // "fsync" or "rename": killed at the first such call
};

struct WriteSeen {
  int status = -1;  // waitpid's
  std::vector<std::string> calls;
};

inline WriteSeen WriteWatched(const std::filesystem::path& slot, const std::string& text, const WatchedWrite& how) {
  std::string log = (std::filesystem::temp_directory_path() / "zolga-calls-XXXXXX").string();
  const int logFd = mkstemp(log.data());
  if (logFd >= 0) close(logFd);
  std::vector<std::string> vars = {std::string("LD_PRELOAD=") + ZOLGA_CALL_LOG, "ZOLGA_CALL_LOG=" + log,
                                   std::string("ZOLGA_CALL_KILL=") + how.killAt,
                                   std::string("ZOLGA_CALL_NO_TMPFILE=") + (how.unnamedRefused ? "1" : "0")};
  // A sanitizer's runtime wants to come first; the stand-in comes before it here.
  const char* asan = std::getenv("ASAN_OPTIONS");
  vars.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                 "verify_asan_link_order=0");
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    if (!v.starts_with("LD_PRELOAD=") && !v.starts_with("ZOLGA_CALL_") && !v.starts_with("ASAN_OPTIONS=")) vars.push_back(v);
  }
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string exe = ZOLGA_WRITE_SLOT, path = slot.string(), body = text;
  char* argv[] = {exe.data(), path.data(), body.data(), nullptr};
  WriteSeen seen;
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return seen;
  if (waitpid(pid, &seen.status, 0) != pid) seen.status = -1;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) seen.calls.push_back(line);
  std::filesystem::remove(log);
  return seen;
}

}  // namespace zolga::test
