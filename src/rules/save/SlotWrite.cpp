// SPDX-License-Identifier: GPL-3.0-or-later
// The durable replacement of a slot (or a history), and the sweep of what a write cut
// short leaves behind. The new text is written to a file with no name at all where the
// system allows it, so a write killed half-way leaves nothing; only once its text is on
// disk does it get a hidden name of the game's own (".zolga-temp." and six letters or
// digits), which is then renamed over the slot. No user's file can bear that name by
// chance, so the sweep never takes one for the game's.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <ctime>
#include <string_view>

#include "save/SlotFiles.h"

namespace zolga {

namespace {

constexpr std::string_view kTemporaryPrefix = ".zolga-temp.";
constexpr std::size_t kSuffixLength = 6;
// mkostemp's letters, so that both ways of writing leave the same kind of name.
constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + kSuffixLength && name.starts_with(kTemporaryPrefix) &&
         name.substr(kTemporaryPrefix.size()).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A fresh hidden name. A clash is only retried, never overwritten, so the randomness
// need not be strong.
std::string TemporaryName() {
  unsigned char bytes[kSuffixLength] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^ (static_cast<unsigned long long>(::getpid()) << 32);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(mix >>= 7);
  }
  std::string name(kTemporaryPrefix);
  for (const unsigned char b : bytes) name += kSuffixLetters[b % kSuffixLetters.size()];
  return name;
}

bool WriteWhole(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

enum class Written { Done, Failed, Unsupported };

// Gives the unnamed file `fd` a hidden name in the folder. The link through /proc is the
// one an unprivileged process may make.
bool NameUnnamed(int fd, int folderFd, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName();
    if (::linkat(AT_FDCWD, self.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

// The text in a file of no name, flushed to disk, then named. Unsupported where the file
// system or the system cannot make such a file or name it.
Written WriteUnnamed(int folderFd, const std::string& text, std::string& name) {
  const int fd = ::openat(folderFd, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Written::Unsupported : Written::Failed;
  bool ok = WriteWhole(fd, text) && ::fsync(fd) == 0;
  const bool named = ok && NameUnnamed(fd, folderFd, name);
  ok = ::close(fd) == 0 && ok;
  if (ok && named) return Written::Done;
  if (named) ::unlinkat(folderFd, name.c_str(), 0);
  name.clear();
  return ok ? Written::Unsupported : Written::Failed;
}

// The same under a hidden name from the start, where no unnamed file can be had.
Written WriteNamed(int folderFd, const std::string& folder, const std::string& text, std::string& name) {
  // mkostemp makes the file with mode 0600 under a name no other writer can hold.
  std::string temp = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Written::Failed;
  name = NameOf(temp);
  bool ok = WriteWhole(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) return Written::Done;
  ::unlinkat(folderFd, name.c_str(), 0);
  name.clear();
  return Written::Failed;
}

}  // namespace

bool WriteSlotFile(const std::string& path, const std::string& text) {
  const std::string folder = FolderOf(path);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return false;
  std::string name;
  Written w = WriteUnnamed(folderFd, text, name);
  if (w == Written::Unsupported) w = WriteNamed(folderFd, folder, text, name);
  bool ok = w == Written::Done;
  if (ok && ::renameat(folderFd, name.c_str(), folderFd, NameOf(path).c_str()) != 0) {
    ::unlinkat(folderFd, name.c_str(), 0);
    ok = false;
  }
  // Without this the rename itself may be lost when the power fails soon after.
  ok = ok && ::fsync(folderFd) == 0;
  ::close(folderFd);
  return ok;
}

int RemoveStrayTemporaryFiles(const std::string& folder) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  DIR* dir = ::fdopendir(folderFd);
  if (dir == nullptr) {
    ::close(folderFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (!IsTemporaryName(e->d_name)) continue;
    struct stat st{};
    if (::fstatat(folderFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    if (::unlinkat(folderFd, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace zolga
