// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AdviserStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <limits>

#include "app/Settings.h"
#include "drawing/Bevel.h"
#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "drawing/ZoomLayout.h"

namespace zolga::desktop {

namespace {
constexpr const char* kShownKey = "window/adviser";

// At 1x: the border and a pixel inside it, the lines' pitch, the text's side margin and
// the mute sign's square.
constexpr int kInset = kBevelWidth + 1;
constexpr int kLinePitch = 18;
constexpr int kSideMargin = 4;
constexpr int kSignSide = 16;

// A speaker with a red cross, in a square of 16 units: hard shapes that the painter
// draws afresh at every zoom, so the sign is as sharp at 3x as at 1x.
void DrawMuteSign(QPainter& p, const QRect& square) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(square.topLeft());
  p.scale(square.width() / double(kSignSide), square.height() / double(kSignSide));
  QPainterPath speaker;
  speaker.addRect(1, 5, 3, 6);
  speaker.moveTo(4, 5);
  speaker.lineTo(8, 1);
  speaker.lineTo(8, 15);
  speaker.lineTo(4, 11);
  speaker.closeSubpath();
  p.fillPath(speaker, QColor(48, 48, 48));
  p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10, 5), QPointF(15, 11));
  p.drawLine(QPointF(15, 5), QPointF(10, 11));
  p.restore();
}

// Where the advice's own marks forbid a break that the line rules allow: an arrow binds
// what follows ("30% → 40%"), and a range's dash both its ends ("132～151", "132–151").
// Whether `c` is a letter or digit of a script written in words: Unicode's line breaking
// lets Hangul break between any two syllables, as Chinese and Japanese do, but Korean
// breaks only at its blanks.
bool WordCharacter(QChar c) {
  if (!c.isLetterOrNumber()) return false;
  switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana: return false;
    default: return true;
  }
}

bool MayBreak(const QString& before, const QString& after) {
  const QChar ranges[] = {QChar(0xFF5E), QChar(0x301C), QChar(0x2013)};
  for (const QChar range : ranges)
    if (before.endsWith(range) || after.startsWith(range)) return false;
  return !before.endsWith(QChar(0x2192));
}

// `line` broken where a line may break (between words, or between two Japanese
// characters where no closing mark follows) into at most `most` lines, each as full as
// `width` allows; the last takes what is left. A word wider than the room stands alone.
QStringList Broken(QString line, const QFontMetricsF& fm, double width, int most) {
  // The lines are chosen in the type of 1x; at another zoom the type's own rounding (and a
  // sign taken from another face) may come out a fraction of a pixel wider, so each line
  // keeps half a pixel of room.
  width -= 0.5;
  QStringList out;
  while (out.size() + 1 < most && fm.horizontalAdvance(line) > width) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
    qsizetype best = -1, atBlank = -1;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < line.size(); at = breaks.toNextBoundary()) {
      if (WordCharacter(line[at - 1]) && WordCharacter(line[at])) continue;  // inside a word
      const QString before = line.left(at).trimmed();
      if (!MayBreak(before, line.mid(at).trimmed())) continue;
      const bool fits = fm.horizontalAdvance(before) <= width;
      if (fits || best < 0) best = at;
      if (fits && line[at - 1].isSpace()) atBlank = at;
      if (!fits) break;
    }
    if (best <= 0) break;
    // Before the last line, a blank that leaves the rest room on it: a row of items
    // ("開発50％　治安50％") breaks between them, not between a name and its figure.
    if (atBlank > 0 && atBlank != best && out.size() + 2 == most &&
        fm.horizontalAdvance(line.mid(atBlank).trimmed()) <= width)
      best = atBlank;
    out << line.left(best).trimmed();
    line = line.mid(best).trimmed();
  }
  out << line;
  return out;
}
}  // namespace

bool AdviserStripShown() {
  const QVariant v = ReadSetting(kShownKey);
  return !v.isValid() || v.toBool();
}

void SaveAdviserStripShown(bool shown) { WriteSetting(kShownKey, shown); }

AdviserStrip::AdviserStrip(ZoomLayout& layout, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  layout.setFont(this, GothicFont(kWindowFontPx));
  layout.follow([this](int zoom) {
    zoom_ = zoom;
    update();
  });
}

void AdviserStrip::showAdvice(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  lines_ = text.empty() ? QStringList() : QString::fromStdString(text).split(QLatin1Char('\n'));
  ++changes_;
  update();
}

void AdviserStrip::showMuted(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  update();
}

void AdviserStrip::setColumn(bool column) {
  if (column == column_) return;
  column_ = column;
  update();
}

QRect AdviserStrip::signPlace() const {
  const int side = kSignSide * zoom_;
  const int right = width() - (kInset + kSideMargin) * zoom_;
  // At the band's end, or in the column's bottom corner.
  const int top = column_ ? height() - (kInset + kSideMargin) * zoom_ - side : (height() - side) / 2;
  return {right - side, top, side, side};
}

QRect AdviserStrip::muteSignRect() const { return muted_ ? signPlace() : QRect(); }

QRect AdviserStrip::textArea() const {
  const int inset = kInset * zoom_, side = kSideMargin * zoom_;
  if (column_) {
    QRect area = rect().adjusted(inset + side, inset + side, -inset - side, -inset - side);
    // The lines end above the sign while it is shown.
    if (muted_) area.setBottom(signPlace().top() - side - 1);
    return area;
  }
  QRect area = rect().adjusted(inset + side, inset, -inset - side, -inset);
  // The lines keep clear of the sign while it is shown.
  if (muted_) area.setRight(signPlace().left() - side - 1);
  return area;
}

int AdviserStrip::rows() const { return column_ ? std::max(1, textArea().height() / (kLinePitch * zoom_)) : 2; }

QStringList AdviserStrip::lines() const {
  if (lines_.size() != 1 && !column_) return lines_;
  // Measured as at 1x, so that every zoom breaks the line at the same place.
  const double width = textArea().width() / double(zoom_);
  // Broken once for each text and room: a paint asks for the lines again for each one.
  if (broken_.changes == changes_ && broken_.width == width && broken_.column == column_) return broken_.lines;
  QFont atOne = font();
  atOne.setPixelSize(kWindowFontPx);
  const QFontMetricsF fm(atOne);
  QStringList shown;
  if (!column_) {
    shown = Broken(lines_.front(), fm, width, 2);
  } else {
    for (const QString& line : lines_) {
      if (!shown.isEmpty()) shown << QString();
      shown << Broken(line, fm, width, std::numeric_limits<int>::max());
    }
  }
  broken_ = {changes_, width, column_, shown};
  return shown;
}

QFont AdviserStrip::lineFont() const {
  // Chosen as at 1x, so that every zoom sets the same lines in the same type.
  QFont atOne = font();
  atOne.setPixelSize(kWindowFontPx);
  const QFontMetricsF fm(atOne);
  const double width = textArea().width() / double(zoom_);
  for (const QString& line : lines())
    if (FitSqueeze(fm.horizontalAdvance(line), width) < kMinSqueeze) {
      QFont smaller = font();
      smaller.setPixelSize(kScenarioFontPx * zoom_);
      return smaller;
    }
  return font();
}

double AdviserStrip::squeeze(int i) const {
  const QStringList shown = lines();
  if (i < 0 || i >= shown.size()) return 1.0;
  return FitSqueeze(QFontMetricsF(lineFont()).horizontalAdvance(shown[i]), textArea().width());
}

void AdviserStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  DrawSunkenBevel(p, rect(), zoom_);
  const QRect area = textArea();
  const QFont type = lineFont();
  const QFontMetricsF fm(type);
  p.setFont(type);
  p.setPen(palette().color(QPalette::WindowText));
  p.setClipRect(area);
  double baseline = area.top() + LineAscent(type);
  const QStringList shown = lines();
  for (int i = 0; i < shown.size() && i < rows(); ++i) {
    DrawSqueezed(p, QPointF(area.left(), baseline), shown[i], squeeze(i));
    baseline += kLinePitch * zoom_;
  }
  p.setClipping(false);
  if (muted_) DrawMuteSign(p, signPlace());
}

}  // namespace zolga::desktop
