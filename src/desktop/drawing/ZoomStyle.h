// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own measures (scroll bar arrows, frame widths, the margins and spacing
// of the message boxes' layouts) at N times their size, so that the controls the style
// draws grow with the zoom as the game's own do. A scroll bar is drawn as at 1x with
// its pixels grown: the style would keep its arrows at their small fixed size.
#include <QProxyStyle>

namespace zolga::desktop {

class ZoomStyle : public QProxyStyle {
 public:
  explicit ZoomStyle(int zoom);
  int zoom() const { return zoom_; }
  int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* w = nullptr) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w = nullptr) const override;

  // One shared style for each zoom, alive as long as the application.
  static QStyle* forZoom(int zoom);

 private:
  int zoom_;
};

// `top` and every widget inside it take the style of `zoom`.
void UseZoomStyle(QWidget& top, int zoom);

}  // namespace zolga::desktop
