// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per data folder: a lock file in the folder of the saves, held for the whole
// run, so that two copies never write the same slots whatever else differs between them.
// The lock is the kernel's (flock), so it goes away with the process that held it, also
// after a crash, and never blocks the next launch.
#include <optional>
#include <string>

namespace zolga::desktop {

class SingleInstance {
 public:
  enum class State {
    Held,       // this copy holds the lock
    OtherCopy,  // another copy holds it
    Refused,    // the file there is not one this copy may lock (see problem())
  };

  explicit SingleInstance(std::string lockPath = DefaultLockPath());
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // The first call makes the folder and takes the lock when it can; later calls give the
  // same answer.
  State take();
  bool otherCopyRunning() { return take() == State::OtherCopy; }
  // Why the lock was refused, in plain words; empty otherwise.
  const std::string& problem() const { return problem_; }
  const std::string& path() const { return path_; }

  // zolga.lock in the save folder.
  static std::string DefaultLockPath();

 private:
  State refuse(std::string why);

  std::string path_;
  int fd_ = -1;
  std::optional<State> state_;
  std::string problem_;
};

}  // namespace zolga::desktop
