// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in preloaded (LD_PRELOAD) into a program that saves. It records the calls that
// make a save durable, in their order, one line each, to the file ZOLGA_CALL_LOG names,
// and passes every call on:
//   write file|dir|other <inode>    fsync file|dir|other <inode>
//   link <new name>                 rename <old name> <new name>
// ZOLGA_CALL_KILL=fsync or =rename kills the program at its first such call, before the
// call is made, as a kill or a power cut might. ZOLGA_CALL_NO_TMPFILE=1 makes the system
// refuse files with no name (O_TMPFILE), as some file systems do.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int LogFd() {
  static const int fd = [] {
    const char* path = std::getenv("ZOLGA_CALL_LOG");
    if (path == nullptr) return -1;
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  }();
  return fd;
}

void Log(const char* format, ...) {
  if (LogFd() < 0) return;
  char line[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(line, sizeof line - 1, format, args);
  va_end(args);
  if (n <= 0) return;
  const std::size_t length = std::strlen(line);
  line[length] = '\n';
  syscall(SYS_write, LogFd(), line, length + 1);
}

// "file 1234" for the descriptor's inode.
const char* Kind(int fd, unsigned long long& inode) {
  struct stat st {};
  inode = 0;
  if (fstat(fd, &st) != 0) return "other";
  inode = st.st_ino;
  return S_ISREG(st.st_mode) ? "file" : S_ISDIR(st.st_mode) ? "dir" : "other";
}

const char* Name(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

void KillAt(const char* call) {
  const char* at = std::getenv("ZOLGA_CALL_KILL");
  if (at != nullptr && std::strcmp(at, call) == 0) raise(SIGKILL);
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// Passes an open on, unless it asks for a file with no name where none is to be had.
template <typename Real, typename... Where>
int Opened(Real next, int flags, mode_t mode, Where... where) {
  const char* no = std::getenv("ZOLGA_CALL_NO_TMPFILE");
  if ((flags & O_TMPFILE) == O_TMPFILE && no != nullptr && std::strcmp(no, "1") == 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return next(where..., flags, mode);
}

int Renamed(int result, const char* from, const char* to) {
  if (result == 0) Log("rename %s %s", Name(from), Name(to));
  return result;
}

int Synced(const char* call, int fd, int result) {
  if (result == 0) {
    unsigned long long inode = 0;
    const char* kind = Kind(fd, inode);
    Log("%s %s %llu", call, kind, inode);
  }
  return result;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd != LogFd()) {
    unsigned long long inode = 0;
    const char* kind = Kind(fd, inode);
    Log("write %s %llu", kind, inode);
  }
  return next(fd, data, size);
}

int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  KillAt("fsync");
  return Synced("fsync", fd, next(fd));
}

// Durable enough for the text; logged as an fsync, since either does.
int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  KillAt("fsync");
  return Synced("fsync", fd, next(fd));
}

int rename(const char* from, const char* to) {
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  KillAt("rename");
  return Renamed(next(from, to), from, to);
}

int renameat(int fromFd, const char* from, int toFd, const char* to) {
  static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  KillAt("rename");
  return Renamed(next(fromFd, from, toFd, to), from, to);
}

int renameat2(int fromFd, const char* from, int toFd, const char* to, unsigned int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  KillAt("rename");
  return Renamed(next(fromFd, from, toFd, to, flags), from, to);
}

int linkat(int fromFd, const char* from, int toFd, const char* to, int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  const int r = next(fromFd, from, toFd, to, flags);
  if (r == 0) Log("link %s", Name(to));
  return r;
}

int open(const char* path, int flags, ...) {
  static const auto next = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Opened(next, flags, mode, path);
}

int openat(int folder, const char* path, int flags, ...) {
  static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return Opened(next, flags, mode, folder, path);
}

// The same calls by their large-file names, which on 64-bit systems are the same.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

}  // extern "C"
