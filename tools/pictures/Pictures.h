// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the generator draws, one function per picture.
#include <QImage>
#include <QString>

namespace pictures {

// The island map with the twenty marker squares, their numbers and the roads.
QImage drawMap();

// The 640 x 448 sheet with the seventeen heroes' faces.
QImage drawFaceSheet();

// The 130 x 80 frame with two face panels over labelled strips.
// `family`: the face of the labels' language, as the game names it for that script.
QImage drawFrame(const QString& leftLabel, const QString& rightLabel,
                 const QString& family = QStringLiteral("IPAPGothic"));

// The game's emblem at `size` x `size`; at 32 in the sixteen game colours only.
QImage drawIcon(int size);

}  // namespace pictures
