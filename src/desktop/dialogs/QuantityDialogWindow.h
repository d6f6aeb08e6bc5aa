// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt side of frmHEI, frmKOME and frmINPUT: a modal window over the core's dialog
// state. Slider moves, "全部", OK and 中止 go to the core, and so do the keys (Escape is
// 中止, Enter is OK); the labels and slider values are mirrored back from it. The window
// offers no other way out: no close button, and a close request from the window system
// does nothing. It grows with the game's zoom. Its labels narrow their text rather than
// run under "全部".
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "base/Display.h"
#include "drawing/Bevel.h"
#include "dialogs/StepSlider.h"
#include "drawing/ZoomLayout.h"
#include "input/KeyStrokes.h"

class QPushButton;

namespace zolga {
struct Game;
}

namespace zolga::desktop {

class QuantityDialogWindow : public QDialog {
 public:
  QuantityDialogWindow(Game& g, DialogId d, std::function<void()> afterEvent, int zoom, QWidget* parent);

  void mirror();
  int zoom() const { return layout_.zoom(); }
  void setZoom(int zoom);
  DialogId id() const { return id_; }

  StepSlider& slider(int row) { return *rows_[static_cast<std::size_t>(row)].slider; }
  FittedLabel& label(int row) { return *rows_[static_cast<std::size_t>(row)].label; }
  QPushButton& allButton(int row) { return *rows_[static_cast<std::size_t>(row)].all; }
  QPushButton& okButton() { return *ok_; }
  QPushButton& cancelButton() { return *cancel_; }
  BevelLabel& heading() { return *heading_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The dotted frame round the slider the keyboard moves.
  QWidget& focusFrame() { return *focusFrame_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Keys go to the core's dialog: Tab among the sliders, the arrows, the pages, Home,
  // End, Enter and Escape.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void placeFocusFrame();

  struct Row {
    FittedLabel* label;
    QPushButton* all;
    StepSlider* slider;
    std::string text;
  };
  Game& g_;
  DialogId id_;
  std::function<void()> afterEvent_;
  ZoomLayout layout_{*this};
  BevelLabel* heading_;
  std::vector<Row> rows_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QWidget* focusFrame_;
  KeyStrokes strokes_;
};

}  // namespace zolga::desktop
