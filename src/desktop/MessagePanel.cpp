#include "desktop/MessagePanel.h"

#include <QPainter>
#include <string_view>

#include "desktop/Bevel.h"
#include "desktop/FittedText.h"
#include "view/LineBreak.h"

namespace zolga::desktop {

namespace {
// The side margin, as a share of the type's size, so that it grows with the type.
constexpr double kSideMargin = 0.15;
}  // namespace

MessagePanel::MessagePanel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setZoom(1);
}

void MessagePanel::setZoom(int zoom) {
  zoom_ = zoom;
  const int m = kBevelWidth * zoom;
  setContentsMargins(m, m, m, m);
}

QRect MessagePanel::textArea() const {
  const int side = static_cast<int>(font().pixelSize() * kSideMargin + 0.5);
  return contentsRect().adjusted(side, 0, -side, 0);
}

QStringList MessagePanel::wrapped(const QString& line) const {
  const QFontMetricsF fm(font());
  const LineRoom room{static_cast<double>(textArea().width()), kMinSqueeze};
  auto advance = [&fm](std::string_view ch) {
    return fm.horizontalAdvance(QString::fromUtf8(ch.data(), static_cast<qsizetype>(ch.size())));
  };
  const QByteArray utf8 = line.toUtf8();
  QStringList lines;
  for (std::string_view piece :
       WrapLine(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), room, advance))
    lines.append(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
  return lines;
}

QStringList MessagePanel::shownLines() const {
  QStringList lines;
  for (const QString& line : text().split(QLatin1Char('\n'))) lines += wrapped(line);
  return lines;
}

void MessagePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawSunkenBevel(p, rect(), zoom_);
  const QRect area = textArea();
  p.setClipRect(contentsRect());
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  const QFontMetricsF fm(font());
  // Lines follow each other at the size of the type, as the game's layout expects: four
  // lines stay clear of the OK button that covers the panel's foot.
  const double pitch = font().pixelSize() > 0 ? font().pixelSize() : fm.height();
  const double width = area.width();
  double y = area.top();
  for (const QString& line : shownLines()) {
    DrawSqueezed(p, QPointF(area.left(), y + fm.ascent()), line, FitSqueeze(fm.horizontalAdvance(line), width));
    y += pitch;
  }
}

}  // namespace zolga::desktop
