// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AdviserStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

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

QRect AdviserStrip::signPlace() const {
  const int side = kSignSide * zoom_;
  const int right = width() - (kInset + kSideMargin) * zoom_;
  return {right - side, (height() - side) / 2, side, side};
}

QRect AdviserStrip::muteSignRect() const { return muted_ ? signPlace() : QRect(); }

QRect AdviserStrip::textArea() const {
  const int inset = kInset * zoom_, side = kSideMargin * zoom_;
  QRect area = rect().adjusted(inset + side, inset, -inset - side, -inset);
  // The lines keep clear of the sign while it is shown.
  if (muted_) area.setRight(signPlace().left() - side - 1);
  return area;
}

namespace {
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
}  // namespace

QStringList AdviserStrip::lines() const {
  if (lines_.size() != 1) return lines_;
  // Measured as at 1x, so that every zoom breaks the line at the same place.
  QFont atOne = font();
  atOne.setPixelSize(kWindowFontPx);
  const QFontMetricsF fm(atOne);
  const double width = textArea().width() / double(zoom_);
  const QString& line = lines_.front();
  if (fm.horizontalAdvance(line) <= width) return lines_;
  // The last place a line may break (between words, or between two Chinese or Japanese
  // characters where no closing mark follows) that leaves the first part whole in the room.
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
  qsizetype best = -1;
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < line.size(); at = breaks.toNextBoundary()) {
    if (fm.horizontalAdvance(line.left(at).trimmed()) > width) break;
    if (WordCharacter(line[at - 1]) && WordCharacter(line[at])) continue;  // inside a word
    best = at;
  }
  if (best <= 0) return lines_;
  return {line.left(best).trimmed(), line.mid(best).trimmed()};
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
  double baseline = area.top() + fm.ascent();
  const QStringList shown = lines();
  for (int i = 0; i < shown.size() && i < 2; ++i) {
    DrawSqueezed(p, QPointF(area.left(), baseline), shown[i], squeeze(i));
    baseline += kLinePitch * zoom_;
  }
  p.setClipping(false);
  if (muted_) DrawMuteSign(p, signPlace());
}

}  // namespace zolga::desktop
