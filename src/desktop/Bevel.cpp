/*
 * Draws a two-pixel sunken edge line by line, and a label that paints its background and this edge
 * first and its text over them.
 */
#include "desktop/Bevel.h"

#include <QPainter>

namespace zolga::desktop {

void DrawSunkenBevel(QPainter& p, const QRect& r) {
  const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255), face(212, 208, 200);
  p.setPen(shadow);
  p.drawLine(l, t, rt - 1, t);
  p.drawLine(l, t, l, b - 1);
  // The shadow lines stop one pixel short, so the highlight owns the top right and bottom left
  // corners.
  p.setPen(light);
  p.drawLine(l, b, rt, b);
  p.drawLine(rt, t, rt, b);
  p.setPen(dark);
  p.drawLine(l + 1, t + 1, rt - 2, t + 1);
  p.drawLine(l + 1, t + 1, l + 1, b - 2);
  p.setPen(face);
  p.drawLine(l + 1, b - 1, rt - 1, b - 1);
  p.drawLine(rt - 1, t + 1, rt - 1, b - 1);
}

BevelLabel::BevelLabel(const QColor& background, QWidget* parent) : QLabel(parent), background_(background) {
  setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
  setTextFormat(Qt::PlainText);
}

void BevelLabel::paintEvent(QPaintEvent* e) {
  {
    // This painter must end before QLabel::paintEvent opens its own, as a widget takes one painter
    // at a time.
    QPainter p(this);
    p.fillRect(rect(), background_);
    DrawSunkenBevel(p, rect());
  }
  QLabel::paintEvent(e);
}

}  // namespace zolga::desktop
