// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game on the desktop: the core's Game wired to the window, the timers, the
// dialogs and the message box. Every input runs one core operation; afterwards the
// window mirrors the display state and the timers are set for what can happen next.
#include <array>
#include <memory>

#include "base/Game.h"
#include "desktop/CloseRequests.h"
#include "dialogs/ChronicleWindow.h"
#include "desktop/DesktopPorts.h"
#include "desktop/PadControl.h"
#include "desktop/ReaderMirror.h"
#include "window/MainWindow.h"
#include "dialogs/QuantityDialogWindow.h"
#include "dialogs/StandingsWindow.h"
#include "input/TickDriver.h"

namespace zolga::desktop {

class DesktopGame : public WindowEvents {
 public:
  // The window opens at `zoom`; every zoom the user picks for it later is saved.
  DesktopGame(Pictures pictures, MusicDevice& music, EffectPlayer& effect, Platform& platform, int zoom = 1);
  ~DesktopGame() override;

  // The window's load event: the second-copy test and the title, after a word in the
  // chronicle when the settings file was refused.
  void load();

  Game& game() { return g_; }
  MainWindow& window() { return *window_; }
  TickDriver& ticks() { return *ticks_; }
  QtMessageBox& messageBox() { return messageBox_; }
  // The side windows, built when first asked for.
  ChronicleWindow& chronicle();
  StandingsWindow& standings();
  ReaderMirror& reader() { return *reader_; }
  PadControl& pads() { return *pads_; }
  bool closing() const { return closing_; }
  // Esc that nothing in the game takes closes the side window opened last.
  void closeSideWindow();
  // The Qt window of an open quantity dialog, or nullptr.
  QuantityDialogWindow* dialogWindow(DialogId d) { return dialogs_[static_cast<std::size_t>(d)].get(); }

  // Mirror the display state, open or close the dialog windows, set the timers.
  void refresh();

  // An end the player did not ask for in the window (SIGTERM, SIGHUP): the autosave where
  // 記録 could save, then the program quits without a question.
  void endUnasked();
  // The session manager's commit request before a logout: the autosave where 記録 could
  // save; the game goes on, since the logout may yet be cancelled.
  void commitData();

  void buttonClicked(FrameId frame, int index) override;
  void buttonPointed(FrameId frame, int index) override;
  void okClicked() override;
  void keyReleased(int keyCode) override;
  void mapMoved(int x, int y) override;
  void mapPressed(bool left, int x, int y) override;
  void mapLeft() override;
  bool windowClosing() override;
  void zoomChanged(int zoom, bool chosen) override;
  void chronicleRequested() override;
  void standingsRequested() override;
  void newGameRequested() override;
  HandbookPlace handbookPlace() const override;

 private:
  void syncDialogs();
  void syncMapSigns();
  void trace();

  WallClock clock_;
  SeededRandom random_;
  QtMessageBox messageBox_;
  WindowPlatform platform_;
  Game g_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<TickDriver> ticks_;
  std::unique_ptr<ChronicleWindow> chronicle_;
  std::unique_ptr<StandingsWindow> standings_;
  std::unique_ptr<ReaderMirror> reader_;
  QWidget* lastSide_ = nullptr;
  std::array<std::unique_ptr<QuantityDialogWindow>, 3> dialogs_;
  std::unique_ptr<CloseRequests> closeRequests_;
  std::unique_ptr<PadControl> pads_;
  bool closing_ = false;
  bool askingToClose_ = false;
  // ZOLGA_TRACE set: the phase and the countries picked, for tests that drive the program.
  bool tracing_ = false;
  std::array<int, 8> traced_{-1, -1, -1, -1, -1, -1, -1, -1};
  unsigned tracedMessages_ = 0;
};

}  // namespace zolga::desktop
