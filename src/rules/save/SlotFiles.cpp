// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SlotFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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

bool IsFolder(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Anything at all at the path, even a dangling link.
bool Exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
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
  // Not blocking keeps a pipe in a slot's place from hanging the game; it is refused below,
  // as is a link, which could show a file from anywhere as the player's own.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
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
  SlotFile f = ReadSlot(path);
  GameState probe;
  if (f.state != SlotFile::State::Read || f.text.empty() || f.text.size() > kLargestSave || !ParseSave(f.text, probe))
    return false;
  text = std::move(f.text);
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

}  // namespace zolga
