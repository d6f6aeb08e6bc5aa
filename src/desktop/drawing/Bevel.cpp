// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Bevel.h"

#include <QPainter>

namespace zolga::desktop {

// Paints a two-line sunken border and a label that wears it. The label fills its background, draws
// the border over that, and leaves the text to FittedLabel, which keeps inside the contents
// margins set by setZoom().
void DrawSunkenBevel(QPainter& p, const QRect& r, int zoom) {
  // Drawn in units of one grown pixel: whole rectangles, so each is an exact block.
  p.save();
  p.translate(r.topLeft());
  p.scale(zoom, zoom);
  const int w = r.width() / zoom, h = r.height() / zoom;
  const QColor shadow(128, 128, 128), dark(64, 64, 64), light(255, 255, 255), face(212, 208, 200);
  p.fillRect(0, 0, w - 1, 1, shadow);
  p.fillRect(0, 0, 1, h - 1, shadow);
  p.fillRect(0, h - 1, w, 1, light);
  p.fillRect(w - 1, 0, 1, h, light);
  p.fillRect(1, 1, w - 3, 1, dark);
  p.fillRect(1, 1, 1, h - 3, dark);
  p.fillRect(1, h - 2, w - 2, 1, face);
  p.fillRect(w - 2, 1, 1, h - 2, face);
  p.restore();
}

BevelLabel::BevelLabel(const QColor& background, QWidget* parent) : FittedLabel(parent), background_(background) {
  setZoom(1);
}

void BevelLabel::setZoom(int zoom) {
  zoom_ = zoom;
  const int m = kBevelWidth * zoom;
  // At zoom 2 with an indent of 4, the sides get 4 + 8 = 12 pixels while top and bottom get 4.
  const int side = m + indent_ * zoom;
  setContentsMargins(side, m, side, m);
}

void BevelLabel::setTextIndent(int atOne) {
  indent_ = atOne;
  setZoom(zoom_);
}

void BevelLabel::paintEvent(QPaintEvent* e) {
  {
    // This painter must be gone before FittedLabel opens its own on the same widget, hence the
    // inner block.
    QPainter p(this);
    p.fillRect(rect(), background_);
    DrawSunkenBevel(p, rect(), zoom_);
  }
  FittedLabel::paintEvent(e);
}

}  // namespace zolga::desktop
