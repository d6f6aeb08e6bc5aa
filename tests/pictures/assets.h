// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a shipped picture for the conformance tests.
#include <QColor>
#include <QImage>
#include <QString>

inline QImage loadAsset(const char* name) {
  QImage image(QString::fromUtf8(ZOLGA_ASSETS_DIR) + QLatin1Char('/') + QString::fromUtf8(name));
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The pixel as 0xRRGGBB, alpha dropped.
inline unsigned rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

inline bool isOpaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }
