// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StepSlider.h"

#include <QWheelEvent>
#include <cstdlib>

#include "view/Dialogs.h"

namespace zolga::desktop {

namespace {
constexpr int kNotch = 120;  // the angle of one wheel notch, in eighths of a degree
}

StepSlider::StepSlider(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // Right clicks reach the scroll bar as clicks (which it ignores), never as a menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::NoFocus);
  setSingleStep(1);
  setPageStep(kSliderLargeStep);
  // While the thumb is dragged the value stays; letting go sets it.
  setTracking(false);
}

void StepSlider::wheelEvent(QWheelEvent* e) {
  e->accept();
  const QPoint d = e->angleDelta();
  int delta = std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
  if (e->inverted()) delta = -delta;
  pendingDelta_ += delta;
  // Turning the wheel towards the user moves the thumb right, as the stock scroll bar does.
  while (pendingDelta_ >= kNotch) {
    pendingDelta_ -= kNotch;
    triggerAction(SliderSingleStepSub);
  }
  while (pendingDelta_ <= -kNotch) {
    pendingDelta_ += kNotch;
    triggerAction(SliderSingleStepAdd);
  }
}

}  // namespace zolga::desktop
