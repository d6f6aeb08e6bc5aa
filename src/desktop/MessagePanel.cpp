#include "desktop/MessagePanel.h"

#include <QPainter>
#include <QTextLayout>

#include "desktop/Bevel.h"
#include "desktop/FittedText.h"

namespace zolga::desktop {

MessagePanel::MessagePanel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setZoom(1);
}

void MessagePanel::setZoom(int zoom) {
  zoom_ = zoom;
  const int m = kBevelWidth * zoom;
  setContentsMargins(m, m, m, m);
}

void MessagePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawSunkenBevel(p, rect(), zoom_);
  const QRect area = contentsRect();
  p.setClipRect(area);
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  const QFontMetricsF fm(font());
  // Lines follow each other at the size of the type, as the game's layout expects: four
  // lines stay clear of the OK button that covers the panel's foot.
  const double pitch = font().pixelSize() > 0 ? font().pixelSize() : fm.height();
  const double width = area.width();
  double y = area.top();
  for (const QString& line : text().split(QLatin1Char('\n'))) {
    const double squeeze = FitSqueeze(fm.horizontalAdvance(line), width);
    if (squeeze >= kMinSqueeze) {
      DrawSqueezed(p, QPointF(area.left(), y + fm.ascent()), line, squeeze);
      y += pitch;
      continue;
    }
    QTextLayout layout(line, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      l.setLineWidth(width);
      l.setPosition(QPointF(0, y - area.top() - (fm.height() - pitch) / 2));
      y += pitch;
    }
    layout.endLayout();
    layout.draw(&p, QPointF(area.left(), area.top()));
  }
}

}  // namespace zolga::desktop
