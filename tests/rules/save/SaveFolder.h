// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder for the slot files of one test, removed afterwards.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zolga::test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// The names in a folder, sorted and separated by blanks.
inline std::string Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : " ") + n;
  return all;
}

inline fs::perms Mode(const fs::path& p) { return fs::status(p).permissions(); }

// While it lives, a write past a file's first `bytes` fails as on a full disk, for this
// process only and whoever runs it.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 8) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails instead of ending the process
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "zolga-save-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~SaveFolder() {
    MakeWritable();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path slot(int i) const { return path_ / ("SaveData" + std::to_string(i + 1) + ".Dat"); }
  fs::path autosave() const { return path_ / "Autosave.Dat"; }

  // Makes the folder refuse new files: by its permissions, or for a user whom they do
  // not stop, by the file system's immutable flag. False when neither works here.
  bool MakeUnwritable() { return MakeUnwritableAt(path_); }
  void MakeWritable() { MakeWritableAt(path_); }

  static bool MakeUnwritableAt(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (!CanCreateFiles(folder)) return true;
    SetImmutable(folder, true);
    return !CanCreateFiles(folder);
  }
  // Undoes the above; nothing happens to a path that is not a folder.
  static void MakeWritableAt(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    SetImmutable(folder, false);
    fs::permissions(folder, fs::perms::owner_all, ec);
  }

 private:
  static bool CanCreateFiles(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
  }
  static void SetImmutable(const fs::path& folder, bool on) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
  }

  fs::path path_;
};

}  // namespace zolga::test
