// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// picMAIN: the core's map surface inside its border, every map pixel an exact block of
// zoom x zoom, with the hovered country's label over it. Mouse positions are handed on
// in whole map pixels at every zoom.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "base/Surface.h"
#include "window/ForceMarks.h"
#include "window/MapSigns.h"

namespace zolga::desktop {
class ZoomLayout;
}

namespace zolga::desktop {

struct MapMouse {
  std::function<void(int x, int y)> moved;
  std::function<void(bool left, int x, int y)> pressed;
  std::function<void()> left;  // the mouse went off the map picture
};

class MapWidget : public QWidget {
 public:
  MapWidget(MapMouse mouse, ZoomLayout& layout, QWidget* parent);

  void showSurface(const Surface& s);
  // Rings the marker whose square has its top left corner at map pixel `marker`, over the
  // map and outside the core's surface; nothing for no marker. Drawn once, not animated.
  void showRing(std::optional<QPoint> marker);
  std::optional<QPoint> ring() const { return ring_; }
  // The ring's bounds in the widget's pixels.
  QRect ringRect() const;
  // A sign by the marker of every country under truce, with its months left; repaints
  // only what changed.
  void showTruces(std::vector<TruceSign> truces);
  const std::vector<TruceSign>& truces() const { return truces_; }
  // Each force's mark over its countries' markers, drawn while the marks are on (F5);
  // repaints only what changed.
  void showMarks(std::vector<ForceMark> marks);
  const std::vector<ForceMark>& marks() const { return marks_; }
  // F5: the marks on or off, the choice kept in the settings.
  void toggleMarks();
  bool marksOn() const { return marksOn_; }
  QLabel& countryLabel() { return *lblMAPNO_; }
  const QImage& image() const { return image_; }
  // The map pixel under a point of the widget, or false beside the picture.
  bool mapPixelAt(const QPointF& pos, int& x, int& y) const;
  // A rectangle of map pixels in the widget's pixels.
  QRect toWidget(const QRect& mapPixels) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void setZoom(int zoom);

  MapMouse mouse_;
  QImage image_;
  std::optional<QPoint> ring_;
  std::vector<TruceSign> truces_;
  std::vector<ForceMark> marks_;
  bool marksOn_ = ForceMarksShown();
  QLabel* lblMAPNO_;
  int zoom_ = 1;
};

// The surface as an opaque image, pixel for pixel.
QImage ImageFromSurface(const Surface& s);

}  // namespace zolga::desktop
