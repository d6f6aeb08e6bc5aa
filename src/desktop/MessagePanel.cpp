#include "desktop/MessagePanel.h"

#include <QPainter>
#include <QTextLayout>

#include "desktop/Bevel.h"

namespace zolga::desktop {

namespace {
PanelLine Line(const QString& text, const QFontMetricsF& fm, double baseline, double squeeze) {
  const QRectF ink = fm.tightBoundingRect(text);
  return {text, baseline,
          squeeze, QRectF(ink.left() * squeeze, baseline + ink.top(), ink.width() * squeeze, ink.height())};
}
}  // namespace

std::vector<PanelLine> LayOutMessage(const QString& text, const QFont& font, double width) {
  std::vector<PanelLine> out;
  const QFontMetricsF fm(font);
  // Lines follow each other at the size of the type, as the game's layout expects: four
  // lines stay clear of the OK button that covers the panel's foot.
  const double pitch = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
  double top = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const double natural = fm.horizontalAdvance(line);
    if (natural <= width || width / natural >= MessagePanel::kMinSqueeze) {
      out.push_back(Line(line, fm, top + fm.ascent(), natural > width ? width / natural : 1.0));
      top += pitch;
      continue;
    }
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
      l.setLineWidth(width);
      out.push_back(Line(line.mid(l.textStart(), l.textLength()), fm, top + (pitch - fm.height()) / 2 + fm.ascent(), 1.0));
      top += pitch;
    }
    layout.endLayout();
  }
  return out;
}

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
  for (const PanelLine& line : LayOutMessage(text(), font(), area.width())) {
    p.save();
    p.translate(area.left(), area.top() + line.baseline);
    p.scale(line.squeeze, 1.0);
    p.drawText(QPointF(0, 0), line.text);
    p.restore();
  }
}

}  // namespace zolga::desktop
