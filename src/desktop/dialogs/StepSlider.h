// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs' horizontal slider: a scroll bar that offers only what the game offers.
// No context menu (the toolkit's own would scroll to either edge, in English), and one
// notch of the mouse wheel moves it by one step.
#include <QScrollBar>

namespace zolga::desktop {

class StepSlider : public QScrollBar {
 public:
  explicit StepSlider(QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  int pendingDelta_ = 0;  // the part of a notch that fine-grained wheels have turned
};

}  // namespace zolga::desktop
