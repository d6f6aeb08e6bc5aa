#include "desktop/MessagePanel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "desktop/Bevel.h"
#include "desktop/FittedText.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// A piece of text on one line of the panel, narrowed where its ink would pass the edges.
PanelLine Fitted(const QString& text, const QFontMetricsF& fm, double width, double baseline) {
  const QRectF ink = fm.tightBoundingRect(text);
  const double lead = ink.isEmpty() ? 0.0 : std::max(0.0, -ink.left());
  const double extent = lead + std::max(fm.horizontalAdvance(text), ink.isEmpty() ? 0.0 : ink.right());
  const double squeeze = extent > width ? width / extent : 1.0;
  return {text, lead * squeeze, baseline, squeeze};
}

// Where the first line's baseline lies. The Japanese lines keep the game's layout, the
// type's ascent; Latin quote marks and accents stand taller than that.
double FirstBaseline(const QFontMetricsF& fm) {
  if (text::SpeaksJapanese()) return fm.ascent();
  return std::max(fm.ascent(), -fm.tightBoundingRect(QStringLiteral("“‘(ÁÉ|")).top());
}

double Extent(const QString& text, const QFontMetricsF& fm) {
  const QRectF ink = fm.tightBoundingRect(text);
  if (ink.isEmpty()) return fm.horizontalAdvance(text);
  return std::max(0.0, -ink.left()) + std::max(fm.horizontalAdvance(text), ink.right());
}
}  // namespace

std::vector<PanelLine> LayOutMessage(const QString& text, const QFont& font, double width) {
  std::vector<PanelLine> out;
  const QFontMetricsF fm(font);
  // Lines follow each other at the size of the type, as the game's layout expects: four
  // lines stay clear of the OK button that covers the panel's foot.
  const double pitch = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
  double top = FirstBaseline(fm) - fm.ascent();
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (width / Extent(line, fm) >= MessagePanel::kMinSqueeze) {
      out.push_back(Fitted(line, fm, width, top + fm.ascent()));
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
      QString piece = line.mid(l.textStart(), l.textLength());
      while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);  // the blank the line broke at
      out.push_back(Fitted(piece, fm, width, top + (pitch - fm.height()) / 2 + fm.ascent()));
      top += pitch;
    }
    layout.endLayout();
  }
  return out;
}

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
  for (const PanelLine& line : LayOutMessage(text(), font(), area.width()))
    DrawSqueezed(p, QPointF(area.left() + line.x, area.top() + line.baseline), line.text, line.squeeze);
}

}  // namespace zolga::desktop
