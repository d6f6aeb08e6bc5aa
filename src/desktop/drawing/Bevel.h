// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single sunken border of the map, the message panel and the dialog headings, and a
// label drawn inside one.
#include <QColor>

#include "drawing/FittedText.h"

class QPainter;
class QRect;

namespace zolga::desktop {

constexpr int kBevelWidth = 2;

// Two lines on each side: shadow over highlight, as a sunken client edge. At a zoom of
// N each line is N pixels wide, so the border looks as at 1x with its pixels grown.
void DrawSunkenBevel(QPainter& p, const QRect& outer, int zoom = 1);

// A heading in a sunken border; a text too wide for it is narrowed to fit.
class BevelLabel : public FittedLabel {
 public:
  BevelLabel(const QColor& background, QWidget* parent);
  void setZoom(int zoom);
  // Keeps the text `atOne` pixels (at 1x) further in from the bevel on both sides.
  void setTextIndent(int atOne);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor background_;
  int zoom_ = 1;
  int indent_ = 0;
};

}  // namespace zolga::desktop
