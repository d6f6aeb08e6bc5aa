// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adviser's strip as full screen stands it beside the game on a 1280 x 800 screen
// (2x, a column of 314 x 772), on a widget of its own, and the check that every line
// the game can advise fits it in the window's type.
#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawing/FullScreen.h"
#include "drawing/ZoomLayout.h"
#include "window/AdviserStrip.h"

namespace zolga::test {

struct ColumnStrip {
  QWidget root;
  desktop::ZoomLayout layout{root};
  desktop::AdviserStrip* strip = new desktop::AdviserStrip(layout, &root);
  ColumnStrip() {
    layout.setZoom(2);
    strip->setColumn(true);
    strip->setGeometry(desktop::FullScreenPlaces(QSize(1280, 800), true, 2).strip);
  }
};

// Without its white space, which the breaks take away.
inline QString Inked(const QString& s) {
  QString out;
  for (const QChar c : s)
    if (!c.isSpace()) out += c;
  return out;
}

// Each line alone is broken to the column's width and loses nothing, no piece narrowed
// and all in the window's type; the two that take the most rows fit together, with the
// empty line between them, above the mute sign.
inline void ExpectEveryLineFitsTheColumn(const std::vector<std::string>& advice) {
  ColumnStrip c;
  desktop::AdviserStrip& strip = *c.strip;
  strip.showMuted(true);
  ASSERT_FALSE(advice.empty());
  std::vector<int> rows;
  for (const std::string& line : advice) {
    SCOPED_TRACE(line);
    strip.showAdvice(line);
    const QStringList shown = strip.lines();
    EXPECT_EQ(Inked(shown.join(QString())), Inked(QString::fromStdString(line)));
    EXPECT_EQ(strip.lineFont().pixelSize(), 32);
    for (int i = 0; i < shown.size(); ++i) EXPECT_EQ(strip.squeeze(i), 1.0) << shown[i].toStdString();
    rows.push_back(static_cast<int>(shown.size()));
  }
  std::sort(rows.begin(), rows.end(), std::greater<>());
  const int most = rows.size() > 1 ? rows[0] + 1 + rows[1] : rows[0];
  EXPECT_LE(most, strip.rows());
}

}  // namespace zolga::test
