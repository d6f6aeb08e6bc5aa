// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second-copy test: a per-user lock file held for the whole run. The lock is the
// kernel's (flock), so it goes away with the process that held it, also after a crash,
// and never blocks the next launch.
#include <optional>
#include <string>

namespace zolga::desktop {

class SingleInstance {
 public:
  explicit SingleInstance(std::string lockPath = DefaultLockPath());
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // The first call takes the lock when it can; later calls give the same answer.
  bool otherCopyRunning();
  const std::string& path() const { return path_; }

  // The user's runtime folder (XDG_RUNTIME_DIR), else the temporary folder with the
  // user's id in the file name.
  static std::string DefaultLockPath();

 private:
  std::string path_;
  int fd_ = -1;
  std::optional<bool> other_;
};

}  // namespace zolga::desktop
