// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MessagePanel.h"

#include <QPainter>
#include <algorithm>

#include "drawing/Bevel.h"
#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "drawing/WrappedText.h"
#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// The side margin, as a share of the type's size, so that it grows with the type.
constexpr double kSideMargin = 0.15;

// The lines one line of text is broken into to fit `width`.
QStringList Wrapped(const QString& line, const QFontMetricsF& fm, double width) {
  return WrappedLines(line, fm, LineRoom{width, MessagePanel::kMinSqueeze});
}

// A line of the panel, narrowed where its ink would pass the edges.
PanelLine Fitted(const QString& text, const QFontMetricsF& fm, double width, double baseline) {
  const QRectF ink = fm.tightBoundingRect(text);
  const double lead = ink.isEmpty() ? 0.0 : std::max(0.0, -ink.left());
  const double extent = lead + std::max(fm.horizontalAdvance(text), ink.isEmpty() ? 0.0 : ink.right());
  const double squeeze = extent > width ? width / extent : 1.0;
  return {text, lead * squeeze, baseline, squeeze};
}

// The top of the ideographic em box, as a share of the type's size: the CJK faces set
// their characters in a box from 0.88 above the baseline to 0.12 below it.
constexpr double kIdeographicTop = 0.88;

// The lines' pitch as a share of the type's size: Chinese and Korean are set a little
// wider apart (Fonts.h), as Hangul's syllables fill the em box whole and would touch the
// line above.
double PitchShare() {
  const text::Script script = text::ScriptOf(text::CurrentLanguage());
  if (script == text::Script::Japanese || script == text::Script::Latin) return 1.0;
  return static_cast<double>(kCjkMessagePitchPx) / kCjkMessageFontPx;
}

// Where the first line's baseline lies. The Japanese lines keep the game's layout, the
// type's ascent; Chinese and Korean theirs, their em box's top (Noto CJK's ascent leaves
// room for marks above it the panel does not need); Latin quote marks and accents stand
// taller than that.
double FirstBaseline(const QFont& font, const QFontMetricsF& fm) {
  if (text::SpeaksJapanese()) return fm.ascent();
  const text::Script script = text::ScriptOf(text::CurrentLanguage());
  // Bold Hangul and the brackets stand a little above the box.
  if (script != text::Script::Latin)
    return std::max(font.pixelSize() * kIdeographicTop, -fm.tightBoundingRect(QStringLiteral("국國圖(（「")).top());
  return std::max(fm.ascent(), -fm.tightBoundingRect(QStringLiteral("“‘(ÁÉ|")).top());
}
}  // namespace

std::vector<PanelLine> LayOutMessage(const QString& text, const QFont& font, double width) {
  std::vector<PanelLine> out;
  const QFontMetricsF fm(font);
  // Lines follow each other at the size of the type, as the game's layout expects: four
  // lines stay clear of the OK button that covers the panel's foot.
  const double pitch = font.pixelSize() > 0 ? font.pixelSize() * PitchShare() : fm.height();
  double baseline = FirstBaseline(font, fm);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    for (QString piece : Wrapped(line, fm, width)) {
      if (piece.size() < line.size())
        while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);  // the blank a wrapped line broke at
      out.push_back(Fitted(piece, fm, width, baseline));
      baseline += pitch;
    }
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

QRect MessagePanel::textArea() const {
  const int side = static_cast<int>(font().pixelSize() * kSideMargin + 0.5);
  return contentsRect().adjusted(side, 0, -side, 0);
}

QStringList MessagePanel::wrapped(const QString& line) const {
  return Wrapped(line, QFontMetricsF(font()), textArea().width());
}

QStringList MessagePanel::shownLines() const {
  QStringList lines;
  for (const QString& line : text().split(QLatin1Char('\n'))) lines += wrapped(line);
  return lines;
}

const std::vector<PanelLine>& MessagePanel::layout() {
  const int width = textArea().width();
  if (layouts_ == 0 || width != laidWidth_ || text() != laidText_ || font() != laidFont_) {
    laidText_ = text();
    laidFont_ = font();
    laidWidth_ = width;
    lines_ = LayOutMessage(laidText_, laidFont_, width);
    ++layouts_;
  }
  return lines_;
}

void MessagePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  DrawSunkenBevel(p, rect(), zoom_);
  const QRect area = textArea();
  p.setClipRect(contentsRect());
  p.setPen(palette().color(QPalette::WindowText));
  p.setFont(font());
  for (const PanelLine& line : layout())
    DrawSqueezed(p, QPointF(area.left() + line.x, area.top() + line.baseline), line.text, line.squeeze);
}

}  // namespace zolga::desktop
