// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of text drawn narrower when it is a little too wide for its place, rather
// than cut at the edge or broken: the game's texts were set for narrower faces than the
// ones shipped here.
#include <QLabel>

class QPainter;

namespace zolga::desktop {

// The share of its natural width a line `natural` pixels wide is drawn at in `width`:
// 1 when it fits.
double FitSqueeze(double natural, double width);

// Draws `line` in the painter's font with its baseline starting at `origin`, `squeeze`
// times its natural width.
void DrawSqueezed(QPainter& p, QPointF origin, const QString& line, double squeeze);

// A one-line label that narrows its text to fit its content area, so the whole text
// always shows; otherwise aligned as a QLabel.
class FittedLabel : public QLabel {
 public:
  explicit FittedLabel(QWidget* parent);
  // The share of its natural width the present text is drawn at.
  double squeeze() const;
  // Where the text's baseline stands, in the label's pixels: the same for every text of
  // one face in labels of one height.
  double baseline() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace zolga::desktop
