// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small interfaces through which the core meets the outside world.
#include <cstdint>
#include <string>

namespace zolga {

// The time of day on the wall clock.
struct Clock {
  virtual ~Clock() = default;
  // Milliseconds since midnight, 0 to kMsecPerDay - 1.
  virtual int msecOfDay() = 0;
};

inline constexpr int kMsecPerDay = 24 * 60 * 60 * 1000;
// The second (0 to 59) of a time of day.
constexpr int SecondOf(int msecOfDay) { return msecOfDay / 1000 % 60; }

// The game's one random generator: draws r with 0 <= r < 1.
struct Random {
  virtual ~Random() = default;
  virtual void seedFromClock() = 0;
  virtual double next() = 0;
};

// A MIDI sequencer with the five commands the game sends it.
struct MusicDevice {
  virtual ~MusicDevice() = default;
  virtual void stop() = 0;
  virtual void close() = 0;
  virtual void openSequencer(const std::string& path) = 0;
  virtual void playFromStart() = 0;
  // The answer to the status query: true when the track has played to its end (or was stopped).
  virtual bool isStopped() = 0;
};

// Plays a WAV file without waiting; stays silent when the file cannot be played.
struct EffectPlayer {
  virtual ~EffectPlayer() = default;
  virtual void playAsync(const std::string& path) = 0;
};

// A modal message box; returns when it is closed.
struct MessageBox {
  virtual ~MessageBox() = default;
  // With one OK button.
  virtual void show(const std::string& text) = 0;
  // With the answers Yes and No, No the default; true for Yes.
  virtual bool ask(const std::string& text) = 0;
};

struct Platform {
  virtual ~Platform() = default;
  // The folder of the game's pictures, music and effect, with or without a trailing separator.
  virtual std::string programFolder() = 0;
  // The user's folder for the save slots, with or without a trailing separator. It need
  // not exist: the first save makes it.
  virtual std::string saveFolder() = 0;
  virtual bool otherCopyRunning() = 0;
  virtual void centreMainWindow() = 0;
  virtual void quit() = 0;
};

// A folder as the names of its files are written from it: ending in one "/".
inline std::string FolderPath(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace zolga
