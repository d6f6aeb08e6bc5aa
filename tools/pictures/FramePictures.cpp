// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "Pictures.h"

namespace pictures {

namespace {

constexpr int kWidth = 130;
constexpr int kHeight = 80;
// The two face panels and the label strips under them share these columns.
constexpr int kLeftX = 1;
constexpr int kRightX = 67;
constexpr int kPanelWidth = 62;
constexpr int kPanelTop = 1;
constexpr int kPanelHeight = 62;
constexpr int kStripTop = 64;
constexpr int kStripHeight = 15;
constexpr int kBarX = 64;
constexpr int kBarWidth = 2;

const QColor kOutline(0, 0, 0);
const QColor kPanel(255, 255, 255);
const QColor kBar(255, 128, 64);
const QColor kLeftStrip(255, 0, 0);
const QColor kRightStrip(255, 255, 0);

// The label's type: 13 pixels, or a little smaller for a word too long for the strip
// (the English, German and French ones), so that a few pixels of the strip's colour stay at each end.
constexpr int kLabelPx = 13;
constexpr int kSmallestLabelPx = 10;
constexpr int kLabelMargin = 5;
constexpr int kLeastLabelMargin = 1;

QFont labelFont(const QString& text, int stripWidth, const QString& family) {
  QFont font(family);
  font.setFamilies({family});
  font.setHintingPreference(QFont::PreferFullHinting);
  // Whole pixels in two colours, as the art around the label: smoothing would fringe
  // the letters with a blend of ink and strip.
  font.setStyleStrategy(QFont::NoAntialias);
  for (int px = kLabelPx; px >= kSmallestLabelPx; --px) {
    font.setPixelSize(px);
    // At the smallest size a long word ("Verteidiger") may take the margins, not the edge.
    const int margin = px == kSmallestLabelPx ? kLeastLabelMargin : kLabelMargin;
    if (QFontMetrics(font).boundingRect(text).width() <= stripWidth - 2 * margin) break;
  }
  return font;
}

void drawLabel(QPainter& p, const QRect& strip, const QColor& ground, const QColor& ink,
               const QString& text, const QString& family) {
  p.fillRect(strip, ground);
  p.setFont(labelFont(text, strip.width(), family));
  p.setPen(ink);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.save();
  p.setClipRect(strip);
  p.drawText(strip, Qt::AlignCenter, text);
  p.restore();
}

}  // namespace

QImage drawFrame(const QString& leftLabel, const QString& rightLabel, const QString& family) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kOutline);
  QPainter p(&image);
  p.fillRect(kLeftX, kPanelTop, kPanelWidth, kPanelHeight, kPanel);
  p.fillRect(kRightX, kPanelTop, kPanelWidth, kPanelHeight, kPanel);
  // The bar runs the whole inner height, dividing the strips as the panels.
  p.fillRect(kBarX, 1, kBarWidth, kHeight - 2, kBar);
  drawLabel(p, QRect(kLeftX, kStripTop, kPanelWidth, kStripHeight), kLeftStrip, Qt::white, leftLabel, family);
  drawLabel(p, QRect(kRightX, kStripTop, kPanelWidth, kStripHeight), kRightStrip, Qt::black,
            rightLabel, family);
  return image;
}

}  // namespace pictures
