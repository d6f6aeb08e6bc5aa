// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndexedPng.h"

#include <QHash>
#include <QList>

namespace pictures {

std::optional<QImage> toIndexed(const QImage& image) {
  // After the conversion a pixel is one QRgb, so rows can be read as such, and alpha is part of
  // the key: two pixels differing only in alpha take two entries.
  const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
  QList<QRgb> table;
  QHash<QRgb, int> index;
  QImage out(rgb.size(), QImage::Format_Indexed8);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      auto it = index.constFind(src[x]);
      if (it == index.constEnd()) {
        // Reached only for a colour not yet in the table, so exactly 256 colours still pass and
        // the largest index is 255, which fits a byte.
        if (table.size() == 256) return std::nullopt;
        it = index.insert(src[x], static_cast<int>(table.size()));
        table.push_back(src[x]);
      }
      dst[x] = static_cast<uchar>(*it);
    }
  }
  out.setColorTable(table);
  return out;
}

bool savePng(const QImage& image, const QString& path) {
  if (const std::optional<QImage> indexed = toIndexed(image)) return indexed->save(path, "PNG");
  return image.save(path, "PNG");
}

}  // namespace pictures
