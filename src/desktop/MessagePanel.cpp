#include "desktop/MessagePanel.h"

#include <QPainter>
#include <QTextLayout>

#include "desktop/Bevel.h"

namespace zolga::desktop {

MessagePanel::MessagePanel(QWidget* parent) : QLabel(parent) {
  setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
  setTextFormat(Qt::PlainText);
}

void MessagePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawSunkenBevel(p, rect());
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
    const double natural = fm.horizontalAdvance(line);
    if (natural <= width || width / natural >= kMinSqueeze) {
      p.save();
      p.translate(area.left(), y);
      if (natural > width) p.scale(width / natural, 1.0);
      p.drawText(QPointF(0, fm.ascent()), line);
      p.restore();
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
