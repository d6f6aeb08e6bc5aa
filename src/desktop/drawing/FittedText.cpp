// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/FittedText.h"

#include <QPainter>

namespace zolga::desktop {

double FitSqueeze(double natural, double width) {
  if (natural <= width || natural <= 0) return 1.0;
  return std::max(0.0, width) / natural;
}

void DrawSqueezed(QPainter& p, QPointF origin, const QString& line, double squeeze) {
  p.save();
  p.translate(origin);
  if (squeeze < 1.0) p.scale(squeeze, 1.0);
  p.drawText(QPointF(0, 0), line);
  p.restore();
}

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

double FittedLabel::squeeze() const {
  return FitSqueeze(QFontMetricsF(font()).horizontalAdvance(text()), contentsRect().width());
}

void FittedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF area = contentsRect();
  const QFontMetricsF fm(font());
  const double natural = fm.horizontalAdvance(text());
  const double squeeze = FitSqueeze(natural, area.width());
  const double drawn = natural * squeeze;
  double x = area.left();
  if (alignment() & Qt::AlignHCenter) x += (area.width() - drawn) / 2;
  else if (alignment() & Qt::AlignRight) x += area.width() - drawn;
  double y = area.top() + fm.ascent();
  if (fm.ascent() + fm.descent() > area.height() + 0.5) {
    // A face whose line is taller than the label (Noto CJK's, with room above and below
    // its characters): the ink is centred in the label, so that none of it is cut.
    const QRectF ink = fm.tightBoundingRect(text());
    y = area.top() + (area.height() - ink.height()) / 2 - ink.top();
  } else if (alignment() & Qt::AlignVCenter) {
    y += (area.height() - fm.height()) / 2;
  } else if (alignment() & Qt::AlignBottom) {
    y += area.height() - fm.height();
  }
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  DrawSqueezed(p, QPointF(x, y), text(), squeeze);
}

}  // namespace zolga::desktop
