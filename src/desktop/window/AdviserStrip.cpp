// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AdviserStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <limits>

#include "app/Settings.h"
#include "drawing/Bevel.h"
#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "drawing/ZoomLayout.h"
#include "drawing/WrappedText.h"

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

// `line` broken by the game's line rules into at most `most` lines, none wider than
// `width` where the rules allow; the last takes what is left, for the type to shrink to.
QStringList Broken(const QString& line, const QFontMetricsF& fm, double width, int most) {
  // The lines are chosen in the type of 1x; at another zoom the type's own rounding (and a
  // sign taken from another face) may come out a fraction of a pixel wider, so each line
  // keeps half a pixel of room.
  QStringList out = WrappedLines(line, fm, LineRoom{width - 0.5, 1.0}, most);
  for (QString& l : out) l = l.trimmed();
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

QStringList AdviserStrip::lines() const { return laid().lines; }

const AdviserStrip::BrokenLines& AdviserStrip::laid() const {
  // Measured as at 1x, so that every zoom breaks the line at the same place.
  const double width = textArea().width() / double(zoom_);
  // Broken once for each text and room: a paint asks for the lines again for each one.
  if (broken_.changes == changes_ && broken_.width == width && broken_.column == column_) return broken_;
  const auto broken = [&](int px) {
    QFont atOne = font();
    atOne.setPixelSize(px);
    const QFontMetricsF fm(atOne);
    if (lines_.size() != 1 && !column_) return lines_;
    if (!column_) return Broken(lines_.front(), fm, width, 2);
    QStringList shown;
    for (const QString& line : lines_) {
      if (!shown.isEmpty()) shown << QString();
      shown << Broken(line, fm, width, std::numeric_limits<int>::max());
    }
    return shown;
  };
  const auto tooWide = [&](const QStringList& shown) {
    QFont atOne = font();
    atOne.setPixelSize(kWindowFontPx);
    const QFontMetricsF fm(atOne);
    for (const QString& line : shown)
      if (FitSqueeze(fm.horizontalAdvance(line), width) < kMinSqueeze) return true;
    return false;
  };
  // Chosen as at 1x, so that every zoom sets the same lines in the same type; a line set
  // in the smaller type is broken in that type, so that its first row is full.
  broken_ = {changes_, width, column_, broken(kWindowFontPx), false};
  if (tooWide(broken_.lines)) broken_ = {changes_, width, column_, broken(kScenarioFontPx), true};
  return broken_;
}

QFont AdviserStrip::lineFont() const {
  if (!laid().smaller) return font();
  QFont smaller = font();
  smaller.setPixelSize(kScenarioFontPx * zoom_);
  return smaller;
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
  // The ink may take the pixel between the bevel and the text's room, above and below.
  const QRect inked = area.adjusted(0, -zoom_, 0, zoom_);
  p.setClipRect(inked);
  double baseline = area.top() + LineAscent(type);
  const QStringList shown = lines();
  const int drawn = std::min<int>(static_cast<int>(shown.size()), rows());
  if (drawn > 0) {
    // A Latin face's descenders on the last row reach below the room the Japanese layout
    // left: the rows move up by as much, as far as the first row's ink has room above.
    const double over =
        baseline + (drawn - 1) * kLinePitch * zoom_ + fm.tightBoundingRect(shown[drawn - 1]).bottom() - (inked.bottom() - 1);
    const double slack = baseline + fm.tightBoundingRect(shown[0]).top() - (inked.top() + 1);
    if (over > 0) baseline -= std::min(over, std::max(0.0, slack));
  }
  for (int i = 0; i < drawn; ++i) {
    DrawSqueezed(p, QPointF(area.left(), baseline), shown[i], squeeze(i));
    baseline += kLinePitch * zoom_;
  }
  p.setClipping(false);
  if (muted_) DrawMuteSign(p, signPlace());
}

}  // namespace zolga::desktop
