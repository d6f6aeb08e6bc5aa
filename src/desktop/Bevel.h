#pragma once
// The single sunken border of the map, the message panel and the dialog headings, and a
// label drawn inside one.
#include <QColor>
#include <QLabel>

class QPainter;
class QRect;

namespace zolga::desktop {

constexpr int kBevelWidth = 2;

// Two lines on each side: shadow over highlight, as a sunken client edge.
void DrawSunkenBevel(QPainter& p, const QRect& outer);

class BevelLabel : public QLabel {
 public:
  BevelLabel(const QColor& background, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor background_;
};

}  // namespace zolga::desktop
