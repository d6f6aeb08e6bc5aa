// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ZoomStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QPointer>
#include <QWidget>
#include <map>

namespace zolga::desktop {

// Enlarges the toolkit's measures and paints scroll bars through a pool of shared styles, one for
// each zoom used. UseZoomStyle takes a style from the pool and sets it on a widget tree.
ZoomStyle::ZoomStyle(int zoom) : QProxyStyle(nullptr), zoom_(zoom) {}

int ZoomStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const {
  const int base = QProxyStyle::pixelMetric(m, opt, w);
  // Negative values mean "none" or "use the default"; they stay as they are.
  return base > 0 ? base * zoom_ : base;
}

void ZoomStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                   const QWidget* w) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
  if (cc != CC_ScrollBar || bar == nullptr || zoom_ == 1) {
    QProxyStyle::drawComplexControl(cc, opt, p, w);
    return;
  }
  QStyleOptionSlider atOne = *bar;
  // The painter's scale multiplies these back: at zoom 2 a bar at x 300, 30 wide, is described as
  // x 150, 15 wide.
  atOne.rect = QRect(bar->rect.topLeft() / zoom_, bar->rect.size() / zoom_);
  p->save();
  p->scale(zoom_, zoom_);
  // The 1x style takes the early branch above, so this call does not recurse again.
  forZoom(1)->drawComplexControl(cc, &atOne, p, w);
  p->restore();
}

QStyle* ZoomStyle::forZoom(int zoom) {
  static std::map<int, QPointer<QStyle>> styles;
  // The QPointer turns null once the application has deleted the style, so no dangling pointer is
  // handed out.
  QPointer<QStyle>& s = styles[zoom];
  if (s.isNull()) {
    s = new ZoomStyle(zoom);
    s->setParent(qApp);
  }
  return s;
}

void UseZoomStyle(QWidget& top, int zoom) {
  QStyle* style = ZoomStyle::forZoom(zoom);
  if (top.style() != style) top.setStyle(style);
  // Qt does not pass a widget's style on to its children, so each is set here; widgets added later
  // need another call.
  for (QWidget* w : top.findChildren<QWidget*>())
    if (w->style() != style) w->setStyle(style);
}

}  // namespace zolga::desktop
