#pragma once
// picMAIN: the core's map surface inside its border, scaled by whole pixels, with the
// hovered country's label over it. Mouse positions are handed on in whole map pixels.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "base/Surface.h"

namespace zolga::desktop {

struct MapMouse {
  std::function<void(int x, int y)> moved;
  std::function<void(bool left, int x, int y)> pressed;
};

class MapWidget : public QWidget {
 public:
  MapWidget(MapMouse mouse, QWidget* parent);

  void showSurface(const Surface& s);
  QLabel& countryLabel() { return *lblMAPNO_; }
  const QImage& image() const { return image_; }
  // The map pixel under a point of the widget, or false beside the picture.
  bool mapPixelAt(const QPointF& pos, int& x, int& y) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  MapMouse mouse_;
  QImage image_;
  QLabel* lblMAPNO_;
};

// The surface as an opaque image, pixel for pixel.
QImage ImageFromSurface(const Surface& s);

}  // namespace zolga::desktop
