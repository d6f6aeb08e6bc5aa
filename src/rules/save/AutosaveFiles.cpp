// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/AutosaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "save/HistoryFile.h"
#include "save/SlotFiles.h"

namespace zolga {

namespace {

// Anything at all at the path, even a dangling link.
bool Present(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// Without this a rename may be lost when the power fails soon after.
bool FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed;
}

// The history goes first: cut short between the two, the older place holds its own save
// with a history that reads as another game's (and starts anew), never a save lost.
// A save without a history takes none of the older place's with it.
bool MoveOlder(const std::string& folder, int age) {
  const std::string from = AutosavePathAt(folder, age), to = AutosavePathAt(folder, age + 1);
  const std::string fromHistory = HistoryPath(from), toHistory = HistoryPath(to);
  if (std::rename(fromHistory.c_str(), toHistory.c_str()) != 0) {
    if (errno != ENOENT) return false;
    if (::unlink(toHistory.c_str()) != 0 && errno != ENOENT) return false;
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  return FlushFolder(folder);
}

// Frees the place `age`, moving what stands there, and first what it would push out.
bool Free(const std::string& folder, int age) {
  if (!Present(AutosavePathAt(folder, age))) return true;
  if (age + 1 == kAutosaveCount) return true;  // the oldest is written over
  return Free(folder, age + 1) && MoveOlder(folder, age);
}

}  // namespace

std::string AutosavePathAt(const std::string& folder, int age) {
  const std::string newest = AutosavePath(folder);
  if (age == 0) return newest;
  // "Autosave.Dat" becomes "Autosave2.Dat": the place counted from one.
  return newest.substr(0, newest.size() - 4) + std::to_string(age + 1) + ".Dat";
}

bool RotateAutosaves(const std::string& folder) { return Free(folder, 0); }

}  // namespace zolga
