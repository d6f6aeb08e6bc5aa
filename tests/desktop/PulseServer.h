// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio server of the test's own: a null sink on a private socket, started and
// stopped at will, and the level of what reaches its sink, recorded with parec.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zolga::test {

class PulseServer {
 public:
  // Both programs on the PATH (Debian packages pulseaudio and pulseaudio-utils).
  static bool Installed() { return std::system("command -v pulseaudio >/dev/null && command -v parec >/dev/null") == 0; }

  PulseServer() {
    char tmpl[] = "/tmp/zolga-pulse-XXXXXX";
    if (mkdtemp(tmpl) != nullptr) dir_ = tmpl;
  }
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;
  ~PulseServer() {
    stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // What a client sets PULSE_SERVER to.
  std::string address() const { return "unix:" + dir_ + "/native"; }

  // Starts the server and waits until it answers.
  bool start() {
    if (server_ > 0 || dir_.empty()) return false;
    const std::string sink = "module-null-sink sink_name=out";
    const std::string socket = "module-native-protocol-unix socket=" + dir_ + "/native auth-anonymous=1";
    // Its state and runtime files stay in the test's folder.
    server_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L", sink, "-L", socket},
                    {"HOME=" + dir_, "XDG_RUNTIME_DIR=" + dir_});
    if (server_ <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      if (std::system(("PULSE_SERVER=" + address() + " pactl info >/dev/null 2>&1").c_str()) == 0) {
        // Someone listens all along, as to a real sink: an idle null sink sleeps up to
        // two seconds before it asks a newly connected stream for its first sound.
        listener_ = Spawn({"parec", "-d", "out.monitor", "--latency-msec=50"}, {"PULSE_SERVER=" + address()});
        return listener_ > 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Stops the server as a session's end or a suspend does: its clients lose it.
  void stop() {
    End(listener_);
    End(server_);
  }

  // Whether the sink hears sound above `level` (RMS, 0 to 1) within `limit`, listened
  // to in short recordings: a busy machine may be slow to start the music.
  bool hears(double level, std::chrono::seconds limit = std::chrono::seconds(30)) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
      if (recordLevel(0.5) > level) return true;
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }

  // What a recording heard: its RMS level (0 to 1) and how long it ran.
  struct Recording {
    double level = 0;
    double seconds = 0;
  };

  // The RMS level (0 to 1) of `seconds` of what reaches the sink.
  double recordLevel(double seconds) const { return record(seconds).level; }

  Recording record(double seconds) const {
    const std::vector<std::int16_t> samples = recordSamples(seconds);
    if (samples.empty()) return {};
    double sum = 0;
    for (std::int16_t v : samples) sum += static_cast<double>(v) * v;
    return {std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0, static_cast<double>(samples.size()) / 2 / 22050};
  }

  // `seconds` of what reaches the sink: 16-bit stereo at 22050 Hz, interleaved.
  std::vector<std::int16_t> recordSamples(double seconds) const {
    // Small fragments: by default parec hands over two seconds at a time.
    const std::string cmd = "PULSE_SERVER=" + address() + " timeout " + std::to_string(seconds) +
                            " parec -d out.monitor --latency-msec=50 --raw --format=s16le --rate=22050 --channels=2 2>/dev/null";
    std::vector<std::int16_t> out;
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return out;
    std::int16_t buf[4096];
    std::size_t got = 0;
    while ((got = std::fread(buf, sizeof buf[0], 4096, p)) > 0) out.insert(out.end(), buf, buf + got);
    pclose(p);
    return out;
  }

 private:
  // A program with its output thrown away and `env` added to the test's environment.
  static pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env) {
    std::vector<std::string> vars = env;
    for (char** e = environ; *e != nullptr; ++e) vars.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : 0;
  }
  static void End(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }

  std::string dir_;
  pid_t server_ = 0;
  pid_t listener_ = 0;
};

}  // namespace zolga::test
