// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports the core talks to, on the desktop: the wall clock, the clock-seeded random
// generator, Qt's modal message box and the platform (folders, second copy, quit), with
// the window's centring.
#include <functional>
#include <string>

#include "base/Ports.h"
#include "base/Random.h"

class QMessageBox;
class QWidget;

namespace zolga::desktop {

class SingleInstance;

struct WallClock : Clock {
  int msecOfDay() override;
};

// Seeded from the time of day at every title set-up.
SeededRandom MakeClockRandom();

class QtMessageBox : public MessageBox {
 public:
  // `beforeShow` runs first (bring the window up to date); `afterShow` once the box is
  // closed.
  QtMessageBox(std::function<QWidget*()> parent, std::function<void()> beforeShow, std::function<void()> afterShow);
  void show(const std::string& text) override;
  bool ask(const std::string& text) override;
  unsigned shown() const { return shown_; }
  // Boxes are shown at the game's zoom, the open one too.
  void setZoom(int zoom);
  // The box being shown, or nullptr.
  QMessageBox* open() const { return open_; }

 private:
  // Shows the box modally at the game's zoom and waits for it.
  void run(QMessageBox& box);

  std::function<QWidget*()> parent_;
  std::function<void()> beforeShow_, afterShow_;
  unsigned shown_ = 0;
  int zoom_ = 1;
  QMessageBox* open_ = nullptr;
};

class DesktopPlatform : public Platform {
 public:
  explicit DesktopPlatform(SingleInstance& lock);
  std::string programFolder() override;
  std::string saveFolder() override;
  bool otherCopyRunning() override;
  void centreMainWindow() override;
  void quit() override;

  bool quitRequested() const { return quitRequested_; }

 private:
  SingleInstance& lock_;
  bool quitRequested_ = false;
};

// The platform as the core sees it while a window shows the game: `inner` for all but
// the centring, which moves `window` to the middle of its screen first.
class WindowPlatform : public Platform {
 public:
  WindowPlatform(Platform& inner, std::function<QWidget*()> window) : inner_(inner), window_(std::move(window)) {}
  std::string programFolder() override { return inner_.programFolder(); }
  std::string saveFolder() override { return inner_.saveFolder(); }
  bool otherCopyRunning() override { return inner_.otherCopyRunning(); }
  void centreMainWindow() override;
  void quit() override { inner_.quit(); }

 private:
  Platform& inner_;
  std::function<QWidget*()> window_;
};

// The folder of the running executable, with a trailing "/"; never the working folder.
std::string ExecutableFolder();

}  // namespace zolga::desktop
