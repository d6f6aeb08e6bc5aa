// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SlotFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "model/GameState.h"
#include "save/SaveFormat.h"

namespace zolga {

namespace {

// A save is about 1 KB; far more than that cannot be a slot worth reading whole.
constexpr std::size_t kReadLimit = 1 << 20;

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The suffix mkostemp puts in place of "XXXXXX".
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

bool IsFolder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The kinds of file the game writes whole with WriteSlotFile: the slots (and the
// autosave), and the history beside each.
constexpr std::string_view kWrittenKinds[] = {".Dat", ".history"};

// "<name><kind>.XXXXXX", as WriteSlotFile names its temporary file.
bool IsTemporaryName(std::string_view name) {
  if (name.size() <= kTemporarySuffix.size()) return false;
  const std::string_view written = name.substr(0, name.size() - kTemporarySuffix.size());
  const std::string_view suffix = name.substr(written.size());
  if (suffix[0] != '.') return false;
  for (const char c : suffix.substr(1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  for (const std::string_view kind : kWrittenKinds)
    if (written.size() > kind.size() && written.ends_with(kind)) return true;
  return false;
}

// Anything at all at the path, even a dangling link.
bool Exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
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

// Without this the rename itself may be lost when the power fails soon after.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

std::string SlotPath(const std::string& folder, int slot) {
  return WithSeparator(folder) + "SaveData" + static_cast<char>('1' + slot) + ".Dat";
}

std::string AutosavePath(const std::string& folder) { return WithSeparator(folder) + "Autosave.Dat"; }

bool MakeSlotFolder(const std::string& folder) {
  if (folder.empty()) return false;
  // Each missing folder on the way down is made private, as the freedesktop base
  // directory rules ask of a data folder that is not there yet.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (end == std::string::npos) break;
  }
  return IsFolder(folder);
}

bool WriteSlotFile(const std::string& path, const std::string& text) {
  // mkstemp makes the file with mode 0600 under a name no other writer can hold.
  std::string temp = path + std::string(kTemporarySuffix);
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteWhole(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(FolderOf(path));
}

namespace {

// Reads `fd` to its end, or until `out` holds `limit` bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
  char chunk[4096];
  while (out.size() < limit) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

SlotFile ReadSlot(const std::string& path) {
  SlotFile out;
  // Not blocking keeps a pipe in a slot's place from hanging the game; it is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    out.state = errno == ENOENT || errno == ENOTDIR ? SlotFile::State::Missing : SlotFile::State::Unreadable;
    return out;
  }
  struct stat st{};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadUpTo(fd, kReadLimit, out.text);
  ::close(fd);
  out.state = ok ? SlotFile::State::Read : SlotFile::State::Unreadable;
  if (!ok) out.text.clear();
  out.written = ok ? static_cast<long long>(st.st_mtim.tv_sec) : 0;
  return out;
}

bool ReadSlotFile(const std::string& path, std::string& text) {
  SlotFile f = ReadSlot(path);
  if (f.state != SlotFile::State::Read) return false;
  text = std::move(f.text);
  return true;
}

namespace {

// An old slot worth bringing over: a plain file, never a link, no larger than a save,
// that loads as one.
bool ReadOldSlot(const std::string& path, std::string& text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st{};
  std::string buffer;
  // One byte past the limit tells a file that grew while it was read.
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                  static_cast<unsigned long long>(st.st_size) <= kLargestSave &&
                  ReadUpTo(fd, kLargestSave + 1, buffer) && buffer.size() <= kLargestSave;
  ::close(fd);
  GameState probe;
  if (!ok || !ParseSave(buffer, probe)) return false;
  text = std::move(buffer);
  return true;
}

}  // namespace

int CopyMissingSlots(const std::string& from, const std::string& to) {
  int failed = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const std::string source = SlotPath(from, slot), target = SlotPath(to, slot);
    std::string text;
    if (Exists(target) || !ReadOldSlot(source, text)) continue;
    if (!MakeSlotFolder(to) || !WriteSlotFile(target, text)) ++failed;
  }
  return failed;
}

int RemoveStrayTemporaryFiles(const std::string& folder) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (!IsTemporaryName(e->d_name)) continue;
    struct stat st{};
    if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    if (::unlinkat(dirFd, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace zolga
