#pragma once
// A fresh folder for the slot files of one test, removed afterwards.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
  // The folder as the game keeps it, with its separator at the end.
  std::string appDir() const { return path_.string() + "/"; }
  fs::path slot(int i) const { return path_ / ("SaveData" + std::to_string(i + 1) + ".Dat"); }

  // Makes the folder refuse new files: by its permissions, or for a user whom they do
  // not stop, by the file system's immutable flag. False when neither works here.
  bool MakeUnwritable() {
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
    if (!CanCreateFiles()) return true;
    SetImmutable(true);
    return !CanCreateFiles();
  }
  void MakeWritable() {
    SetImmutable(false);
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
  }

 private:
  bool CanCreateFiles() const {
    const fs::path probe = path_ / "probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
  }
  void SetImmutable(bool on) {
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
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
