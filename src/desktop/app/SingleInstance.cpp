// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/UserFolders.h"
#include "save/SlotFiles.h"
#include "text/Translate.h"

namespace zolga::desktop {

SingleInstance::SingleInstance(std::string lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
  // Closing the descriptor releases the lock; the file itself stays on disk for the next run to
  // lock.
  if (fd_ >= 0) ::close(fd_);
}

std::string SingleInstance::DefaultLockPath() { return SaveFolder() + "zolga.lock"; }

// Callers build `why` before the close here, so strerror still sees the errno of the call that
// failed.
SingleInstance::State SingleInstance::refuse(std::string why) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  problem_ = std::move(why);
  return *(state_ = State::Refused);
}

SingleInstance::State SingleInstance::take() {
  // The first answer stands: OtherCopy is returned even after that other copy has quit.
  if (state_) return *state_;
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  if (!MakeSlotFolder(folder)) return refuse(Tr("そのフォルダーを作れません"));
  // Never through a link: the file is the user's own, in the user's own folder.
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) return refuse(errno == ELOOP ? Tr("シンボリックリンクです") : std::strerror(errno));
  struct stat st{};
  // Asked of the open descriptor, not the path, so the checks hold for the very file that gets
  // locked.
  if (::fstat(fd_, &st) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refuse(Tr("普通のファイルではありません"));
  if (st.st_uid != ::geteuid()) return refuse(Tr("ほかのユーザーのファイルです"));
  // A second name elsewhere would have its file's mode changed below.
  if (st.st_nlink != 1) return refuse(Tr("ほかの名前でもリンクされているファイルです"));
  // Only the permission bits are compared: 0644 is reset to 0600.
  if ((st.st_mode & 07777) != 0600) ::fchmod(fd_, 0600);
  int r;
  do {
    r = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  // fd_ stays open from here on, since the lock lasts only as long as it does.
  if (r == 0) return *(state_ = State::Held);
  if (errno != EWOULDBLOCK) return refuse(std::strerror(errno));
  ::close(fd_);
  // Keeps the destructor from closing that number again.
  fd_ = -1;
  return *(state_ = State::OtherCopy);
}

}  // namespace zolga::desktop
