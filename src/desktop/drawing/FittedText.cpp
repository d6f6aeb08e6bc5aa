// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/FittedText.h"

#include "drawing/Fonts.h"

#include <QPainter>

namespace zolga::desktop {

// Works out how far a line must be narrowed and draws it that way. FittedLabel does its own
// painting with the two functions, and only the width shrinks, never the height.
double FitSqueeze(double natural, double width) {
  if (natural <= width || natural <= 0) return 1.0;
  return std::max(0.0, width) / natural;
}

namespace {
// The marks QuoteMarksFont draws: ‘ ’ “ ”.
bool IsQuoteMark(QChar c) {
  return c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x201C) || c == QChar(0x201D);
}
}  // namespace

void DrawSqueezed(QPainter& p, QPointF origin, const QString& line, double squeeze) {
  p.save();
  p.translate(origin);
  if (squeeze < 1.0) p.scale(squeeze, 1.0);
  const QFont type = p.font();
  const QFont marks = QuoteMarksFont(type);
  if (marks == type) {
    p.drawText(QPointF(0, 0), line);
  } else {
    // Run by run, each in its type. The line was measured in `type`, whose marks are the
    // wider: it comes out a little shorter, never longer.
    double x = 0;
    for (qsizetype start = 0, end = 0; start < line.size(); start = end) {
      const bool mark = IsQuoteMark(line[start]);
      while (end < line.size() && IsQuoteMark(line[end]) == mark) ++end;
      const QString run = line.mid(start, end - start);
      p.setFont(mark ? marks : type);
      p.drawText(QPointF(x, 0), run);
      x += QFontMetricsF(p.font()).horizontalAdvance(run);
    }
  }
  p.restore();
}

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

double FittedLabel::squeeze() const {
  return FitSqueeze(QFontMetricsF(font()).horizontalAdvance(text()), contentsRect().width());
}

double FittedLabel::baseline() const {
  const QRectF area = contentsRect();
  const QFontMetricsF fm(font());
  double y = area.top() + fm.ascent();
  if (alignment() & Qt::AlignVCenter) y += (area.height() - fm.height()) / 2;
  else if (alignment() & Qt::AlignBottom) y += area.height() - fm.height();
  // A face whose line is taller than the label (Noto CJK's, with room above and below its
  // characters) would have their ink cut by more than the pixel or two the game's own
  // layout allows for its headings: it is centred in the label instead.
  constexpr double kCutAllowed = 2.0;
  // The ink as tall as the face's accented capitals and as deep as its descenders,
  // whatever the text: labels side by side in one face ("Jahr 1560", "Monat 4") share
  // their baseline.
  if (text().isEmpty()) return y;
  const QRectF ink = fm.tightBoundingRect(text()).united(fm.tightBoundingRect(QStringLiteral("\u00C9Hg")));
  // Ink below the label's foot goes up into the room above it, as far as there is room.
  const double below = y + ink.bottom() - (area.bottom() + 1.0);
  if (below > 0) y -= std::min(below, std::max(0.0, y + ink.top() - area.top()));
  if (y + ink.top() < area.top() - kCutAllowed || y + ink.bottom() > area.bottom() + 1.0 + kCutAllowed)
    y = area.top() + (area.height() - ink.height()) / 2 - ink.top();
  return y;
}

void FittedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF area = contentsRect();
  const double natural = QFontMetricsF(font()).horizontalAdvance(text());
  const double squeeze = FitSqueeze(natural, area.width());
  const double drawn = natural * squeeze;
  double x = area.left();
  if (alignment() & Qt::AlignHCenter) x += (area.width() - drawn) / 2;
  else if (alignment() & Qt::AlignRight) x += area.width() - drawn;
  p.setFont(font());
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  DrawSqueezed(p, QPointF(x, baseline()), text(), squeeze);
}

}  // namespace zolga::desktop
