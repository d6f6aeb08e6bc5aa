/*
 * Enlarges Qt's widget metrics by a whole-number zoom, through a proxy style that is shared by all
 * widgets of the same zoom.
 */
#include "desktop/ZoomStyle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <map>

namespace zolga::desktop {

ZoomStyle::ZoomStyle(int zoom) : QProxyStyle(nullptr), zoom_(zoom) {}

int ZoomStyle::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const {
  const int base = QProxyStyle::pixelMetric(m, opt, w);
  // Negative values mean "none" or "use the default"; they stay as they are.
  return base > 0 ? base * zoom_ : base;
}

QStyle* ZoomStyle::forZoom(int zoom) {
  static std::map<int, QPointer<QStyle>> styles;
  QPointer<QStyle>& s = styles[zoom];
  // The application owns the styles; once it has deleted one, the QPointer is null and a new style
  // is made.
  if (s.isNull()) {
    s = new ZoomStyle(zoom);
    s->setParent(qApp);
  }
  return s;
}

void UseZoomStyle(QWidget& top, int zoom) {
  QStyle* style = ZoomStyle::forZoom(zoom);
  // Setting a style makes Qt polish the widget again, so it is skipped where nothing changes.
  // Children do not inherit a widget's style, hence the walk below.
  if (top.style() != style) top.setStyle(style);
  for (QWidget* w : top.findChildren<QWidget*>())
    if (w->style() != style) w->setStyle(style);
}

}  // namespace zolga::desktop
