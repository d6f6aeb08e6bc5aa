// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace zolga::desktop {

SingleInstance::SingleInstance(std::string lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);
}

std::string SingleInstance::DefaultLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime != nullptr && *runtime != '\0' && std::filesystem::is_directory(runtime, ec))
    return std::string(runtime) + "/zolga.lock";
  return (std::filesystem::temp_directory_path(ec) / ("zolga-" + std::to_string(::getuid()) + ".lock")).string();
}

bool SingleInstance::otherCopyRunning() {
  if (other_) return *other_;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // A lock that cannot even be made must not keep the game from starting.
    other_ = false;
    return false;
  }
  int r;
  do {
    r = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  other_ = (r != 0 && errno == EWOULDBLOCK);
  if (*other_) {
    ::close(fd_);
    fd_ = -1;
  }
  return *other_;
}

}  // namespace zolga::desktop
