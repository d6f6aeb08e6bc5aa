// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real X display of the test's own (Xvfb on a free number, openbox on it where it is
// installed), the game started on it as a player starts it, with folders of its own,
// and the keyboard of xdotool: each key down, 30 ms, up, as a typist's finger.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zolga::test {

inline bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A program with `env` over the test's environment. Its standard output goes to `out`
// (or /dev/null when -1), its standard error to `err` likewise.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int out = -1,
                   int err = -1) {
  std::vector<std::string> vars = env;
  for (char** e = environ; *e != nullptr; ++e) vars.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (out >= 0) posix_spawn_file_actions_adddup2(&files, out, 1);
  else posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  if (err >= 0) posix_spawn_file_actions_adddup2(&files, err, 2);
  else posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return rc == 0 ? pid : 0;
}

// The exit status of a program run to its end, or -1.
inline int Run(const std::vector<std::string>& args, const std::vector<std::string>& env, std::string* output = nullptr) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  const pid_t pid = Spawn(args, env, fds[1]);
  close(fds[1]);
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0)
    if (output != nullptr) output->append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

// Lines a child writes, gathered by a thread of their own, and waited for.
class Lines {
 public:
  explicit Lines(int fd) : reader_([this, fd] { Read(fd); }) {}
  ~Lines() { reader_.join(); }  // the child's end of the pipe closes when it exits
  // The first line from the cursor on that `match` accepts; the cursor moves past it.
  bool WaitFor(const std::function<bool(const std::string&)>& match, std::chrono::seconds limit, std::string* found = nullptr) {
    std::unique_lock lock(mutex_);
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      for (; cursor_ < lines_.size(); ++cursor_)
        if (match(lines_[cursor_])) {
          if (found != nullptr) *found = lines_[cursor_];
          ++cursor_;
          return true;
        }
      if (closed_ || changed_.wait_until(lock, end) == std::cv_status::timeout) return false;
    }
  }
  std::string All() {
    std::lock_guard lock(mutex_);
    std::string s;
    for (const auto& l : lines_) s += l + "\n";
    return s;
  }

 private:
  void Read(int fd) {
    std::string line;
    char c;
    while (read(fd, &c, 1) == 1) {
      if (c != '\n') {
        line += c;
        continue;
      }
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
      line.clear();
      changed_.notify_all();
    }
    close(fd);
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  std::size_t cursor_ = 0;
  bool closed_ = false;
  std::thread reader_;
};

class XSession {
 public:
  static bool Installed() { return OnPath("Xvfb") && OnPath("xdotool"); }

  // Xvfb on a display it picks itself, ready once it says
  // its number on -displayfd; its screen `screen` (width x height x depth), and openbox
  // unless `windowManager` is false.
  bool Start(const std::string& screen = "1920x1200x24", bool windowManager = true) {
    // Xvfb picks a free display itself and writes its number once it is ready, so copies
    // started at the same moment by other tests never race for one.
    for (int attempt = 0; attempt < 5 && xvfb_ <= 0; ++attempt) {
      int fds[2];
      if (pipe(fds) != 0) return false;
      const pid_t pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {});
      close(fds[1]);
      char buf[16] = {};
      const bool ready = read(fds[0], buf, sizeof buf - 1) > 0;  // nothing comes if it fails
      close(fds[0]);
      if (ready) {
        xvfb_ = pid;
        display_ = ":" + std::to_string(std::atoi(buf));
      } else if (pid > 0) {
        waitpid(pid, nullptr, 0);
      }
    }
    if (xvfb_ <= 0) return false;
    if (windowManager && OnPath("openbox")) {
      windowManager_ = Spawn({"openbox"}, {"DISPLAY=" + display_});
      // Ready once it keeps the desktops: a window mapped before would race its start. A
      // window manager that gave up at its start (as one may on a loaded machine) is
      // started again.
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (Xdotool({"get_desktop"}) != 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (windowManager_ > 0 && waitpid(windowManager_, nullptr, WNOHANG) == windowManager_)
          windowManager_ = Spawn({"openbox"}, {"DISPLAY=" + display_});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return true;
  }
  ~XSession() {
    Stop(windowManager_);
    Stop(xvfb_);
  }

  const std::string& display() const { return display_; }
  bool windowManager() const { return windowManager_ > 0; }

  int Xdotool(std::vector<std::string> args, std::string* output = nullptr) const {
    args.insert(args.begin(), "xdotool");
    return Run(args, {"DISPLAY=" + display_}, output);
  }
  // One key as a finger types it, or holds it down for `held`.
  void Type(const std::string& key, std::chrono::milliseconds held = std::chrono::milliseconds(30)) const {
    Xdotool({"keydown", key});
    std::this_thread::sleep_for(held);
    Xdotool({"keyup", key});
  }

 private:
  pid_t xvfb_ = 0;
  pid_t windowManager_ = 0;
  std::string display_;
};

// Whether the window with the keyboard focus is one of process `pid`'s; `windows` and
// `focus` get what xdotool found. Should it not be, the focus is asked for, as a click on
// the window would.
inline bool HoldsKeyboard(const XSession& x, pid_t pid, std::string& windows, std::string& focus) {
  windows.clear();
  x.Xdotool({"search", "--pid", std::to_string(pid)}, &windows);
  focus.clear();
  x.Xdotool({"getwindowfocus"}, &focus);
  focus = focus.substr(0, focus.find('\n'));
  if (!focus.empty() && ("\n" + windows).find("\n" + focus + "\n") != std::string::npos) return true;
  x.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(pid), "windowfocus"});
  return false;
}

#ifdef ZOLGA_EXECUTABLE
// The game started on `x` as a player starts it, with folders of its own in a new folder
// `home` (named from `prefix`: config, data, cache and a private runtime folder), the
// phase it tells on standard error (ZOLGA_TRACE) gathered in `lines`; `before` may lay
// files into `home` before the game starts (a slot to load). False when it could not be
// started.
inline bool StartGame(const XSession& x, const std::string& prefix, std::filesystem::path& home, pid_t& game,
                      std::unique_ptr<Lines>& lines, const std::vector<std::string>& extra = {},
                      const std::function<bool(const std::filesystem::path&)>& before = {}) {
  std::string folder = "/tmp/" + prefix + "-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return false;
  home = folder;
  for (const char* sub : {"config", "data", "cache", "runtime"}) std::filesystem::create_directory(home / sub);
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  if (before && !before(home)) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  std::vector<std::string> env = extra;
  env.insert(env.end(), {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy", "HOME=" + home.string(),
                "XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_DATA_HOME=" + (home / "data").string(),
                "XDG_CACHE_HOME=" + (home / "cache").string(), "XDG_RUNTIME_DIR=" + (home / "runtime").string(),
                "ZOLGA_TRACE=1", "LSAN_OPTIONS=suppressions=" ZOLGA_LSAN_SUPPRESSIONS});
  game = Spawn({ZOLGA_EXECUTABLE}, env, -1, fds[1]);
  close(fds[1]);
  lines = std::make_unique<Lines>(fds[0]);
  return game > 0;
}
#endif

}  // namespace zolga::test
