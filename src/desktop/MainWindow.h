#pragma once
// frmMAIN: the game's one window. It holds no game state: it hands every input to the
// core and mirrors the core's display state afterwards.
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <array>
#include <string>

#include "base/Display.h"
#include "desktop/Bevel.h"
#include "desktop/MapWidget.h"
#include "desktop/MenuFrame.h"
#include "desktop/MessagePanel.h"

class QLabel;

namespace zolga::desktop {

// What the window reports; the game behind it decides what each means.
struct WindowEvents {
  virtual ~WindowEvents() = default;
  virtual void buttonClicked(FrameId frame, int index) = 0;
  virtual void okClicked() = 0;
  virtual void keyReleased(int keyCode) = 0;
  virtual void mapMoved(int x, int y) = 0;
  virtual void mapPressed(bool left, int x, int y) = 0;
  virtual void windowClosing() = 0;
  // F2 and Ctrl+N.
  virtual void chronicleRequested() = 0;
  virtual void newGameRequested() = 0;
};

class MainWindow : public QWidget {
 public:
  MainWindow(const Display& initial, WindowEvents& events);

  // Brings every control in line with the core's display state; touches only what changed.
  void mirror(const Display& ui);

  MapWidget& map() { return *picMAIN_; }
  MenuFrame& frame(FrameId f) { return *frames_[static_cast<std::size_t>(f)]; }
  QLabel& message() { return *lblMES_; }
  QLabel& year() { return *lblYEAR_; }
  QLabel& month() { return *lblMONTH_; }
  QPushButton& ok() { return *comOK_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  struct ShownLabel {
    QLabel* widget = nullptr;
    std::string text;
    bool visible = true;
  };
  void mirrorLabel(ShownLabel& shown, const Label& l, bool lineBreaks = false);

  WindowEvents& events_;
  MapWidget* picMAIN_;
  QLabel* lblYEAR_;
  QLabel* lblMONTH_;
  MessagePanel* lblMES_;
  QPushButton* comOK_;
  std::array<MenuFrame*, kFrameCount> frames_{};

  ShownLabel year_, month_, mes_, mapNo_;
  bool okShown_ = false;
  unsigned mapRefreshes_ = 0;
  bool mapShown_ = false;
  bool centredOnce_ = false;
  // Keys pressed while this window had the keyboard: a release acts only for them.
  QSet<int> pressed_;
};

}  // namespace zolga::desktop
