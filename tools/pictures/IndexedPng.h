// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing pictures as palette PNGs without losing a single colour.
#include <QImage>
#include <QString>
#include <optional>

namespace pictures {

// The picture with a palette of exactly its own colours (alpha included), in
// order of first appearance row by row; nothing when it has more than 256.
std::optional<QImage> toIndexed(const QImage& image);

// Writes `image` as a PNG at `path`: a palette PNG when its colours fit in
// 256, a true-colour one otherwise. False when the file cannot be written.
bool savePng(const QImage& image, const QString& path);

}  // namespace pictures
