#pragma once
// The SDL mixer output: opened on the default driver, or on the silent dummy driver
// when no sound server or card answers, so the game never fails for want of sound.

namespace zolga::desktop {

struct OutputFormat {
  int sampleRate = 0;
  int channels = 0;
};

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // Opens the mixer for 16-bit stereo; false only when even the dummy driver failed.
  bool open();
  void close();
  bool isOpen() const { return open_; }
  bool isSilentDriver() const { return silent_; }
  OutputFormat format() const { return format_; }

 private:
  bool tryOpen(const char* driver);
  bool open_ = false;
  bool silent_ = false;
  OutputFormat format_;
};

}  // namespace zolga::desktop
