// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ZoomLayout.h"

#include "drawing/ZoomStyle.h"

namespace zolga::desktop {

// Keeps a window's controls in step with a whole-number zoom. Sizes are computed from the stored
// 1x values, not from the current ones, so repeated changes do not build up. Registering a control
// applies the present zoom at once; setZoom then replays styles, fonts, places and followers in
// that order.
QRect ToQRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

QFont Zoomed(const QFont& f, int zoom) {
  QFont z = f;
  // A font set in points reports a pixelSize() of -1 and comes back unscaled.
  if (f.pixelSize() > 0) z.setPixelSize(f.pixelSize() * zoom);
  return z;
}

void ZoomLayout::place(QWidget* w, const PixelRect& atOne) {
  places_.push_back(Placed{w, atOne});
  w->setGeometry(ToQRect(Zoomed(atOne, zoom_)));
}

void ZoomLayout::setFont(QWidget* w, const QFont& atOne) {
  fonts_.push_back(Typed{w, atOne});
  w->setFont(Zoomed(atOne, zoom_));
}

void ZoomLayout::follow(std::function<void(int)> apply) {
  apply(zoom_);
  followers_.push_back(std::move(apply));
}

void ZoomLayout::setZoom(int zoom) {
  zoom_ = std::max(1, zoom);
  // Styles first: a new style polishes the widget, which may reset what follows.
  UseZoomStyle(root_, zoom_);
  for (const Typed& t : fonts_)
    if (t.w) t.w->setFont(Zoomed(t.atOne, zoom_));
  for (const Placed& p : places_)
    if (p.w) p.w->setGeometry(ToQRect(Zoomed(p.atOne, zoom_)));
  for (const auto& f : followers_) f(zoom_);
}

}  // namespace zolga::desktop
