// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmMAIN: the game's one window. It holds no game state: it hands every input to the
// core and mirrors the core's display state afterwards. It grows by whole steps of zoom
// and can fill the screen, the game centred on black. The adviser's strip lies under
// the game, and the window grows by it while it is shown; full screen on a screen too
// short for it there stands it beside the game.
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "base/Display.h"
#include "drawing/Bevel.h"
#include "dialogs/HandbookWindow.h"
#include "window/AdviserStrip.h"
#include "window/MapWidget.h"
#include "window/MenuFrame.h"
#include "window/MessagePanel.h"
#include "input/KeyStrokes.h"
#include "input/WindowCommands.h"
#include "drawing/ZoomLayout.h"

class QLabel;

namespace zolga::desktop {

// The window's inside at 1x: the game's client area, and the strip under it when shown.
QSize WindowAtOne(bool stripShown);

// What the window reports; the game behind it decides what each means.
struct WindowEvents {
  virtual ~WindowEvents() = default;
  virtual void buttonClicked(FrameId frame, int index) = 0;
  // The menu button the mouse rests on, else the one with the keyboard focus; -1 for none.
  virtual void buttonPointed(FrameId frame, int index) = 0;
  virtual void okClicked() = 0;
  virtual void keyReleased(int keyCode) = 0;
  virtual void mapMoved(int x, int y) = 0;
  virtual void mapPressed(bool left, int x, int y) = 0;
  virtual void mapLeft() = 0;
  // The user asks to close the window; false keeps it open.
  virtual bool windowClosing() = 0;
  // The zoom has changed; `chosen` when the user chose it for the window (not full screen).
  virtual void zoomChanged(int zoom, bool chosen) = 0;
  // F2, F3 and Ctrl+N.
  virtual void chronicleRequested() = 0;
  virtual void standingsRequested() = 0;
  virtual void newGameRequested() = 0;
  // Where F1 opens the handbook now.
  virtual HandbookPlace handbookPlace() const = 0;
};

class MainWindow : public QWidget {
 public:
  MainWindow(const Display& initial, WindowEvents& events, int zoom = 1);
  // The focus leaving a button as the window goes tells nobody: the window is half gone.
  ~MainWindow() override;

  // Brings every control in line with the core's display state; touches only what changed.
  void mirror(const Display& ui);

  int zoom() const { return layout_.zoom(); }
  // Shows everything at `zoom` (at least 1), the window keeping its centre.
  void setZoom(int zoom);
  // The largest zoom at which the window fits the screen (full screen: the whole screen).
  int largestZoom() const;
  void runCommand(WindowCommand c);
  void toggleFullScreen();
  bool fullScreen() const { return fullScreen_; }
  // The window shown for the first time, in full screen or as a window.
  void showAtStart(bool fullScreen);
  // F4: the adviser's strip hidden or shown again, the choice kept in the settings.
  void toggleAdviserStrip();
  bool adviserStripShown() const { return stripShown_; }
  // The sign on the strip that the sound is off.
  void showMuted(bool muted) { strip_->showMuted(muted); }
  // The keys held now act no more at their release.
  void forgetHeldKeys() { strokes_.forgetHeld(); }
  // The handbook while it is open, else nullptr.
  HandbookWindow* help() { return help_; }
  QDialog* languageMenu() { return languageMenu_; }

  // The game's client area; in full screen it lies centred in the window.
  QWidget& stage() { return *stage_; }
  MapWidget& map() { return *picMAIN_; }
  MenuFrame& frame(FrameId f) { return *frames_[static_cast<std::size_t>(f)]; }
  QLabel& message() { return *lblMES_; }
  QLabel& year() { return *lblYEAR_; }
  QLabel& month() { return *lblMONTH_; }
  QPushButton& ok() { return *comOK_; }
  AdviserStrip& strip() { return *strip_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void followMapFocus(bool onMap);
  struct ShownLabel {
    QLabel* widget = nullptr;
    std::string text;
    bool visible = true;
  };
  void mirrorLabel(ShownLabel& shown, const Label& l, bool lineBreaks = false);
  void applyZoom(int zoom);
  QSize insideAt(int zoom) const;
  void placeStage();
  // The game and the strip together, on the screen.
  QRect gameArea() const;
  void showHelp();
  void showLanguageMenu();
  void placeHelp();

  WindowEvents& events_;
  ZoomLayout layout_{*this};
  QWidget* stage_;
  MapWidget* picMAIN_;
  QLabel* lblYEAR_;
  QLabel* lblMONTH_;
  MessagePanel* lblMES_;
  QPushButton* comOK_;
  AdviserStrip* strip_;
  std::array<MenuFrame*, kFrameCount> frames_{};
  std::unique_ptr<WindowCommands> commands_;
  QPointer<HandbookWindow> help_;
  QPointer<QDialog> languageMenu_;

  ShownLabel year_, month_, mes_, mapNo_;
  bool okShown_ = false;
  unsigned mapRefreshes_ = 0;
  bool mapShown_ = false;
  bool centredOnce_ = false;
  bool fullScreen_ = false;
  bool stripShown_ = true;
  PointedButton pointed_;
  // What full screen hides and leaving it brings back.
  int windowedZoom_ = 1;
  QPoint windowedPos_;
  // The keys typed at this window: a release acts only for a key pressed here.
  KeyStrokes strokes_;
};

}  // namespace zolga::desktop
