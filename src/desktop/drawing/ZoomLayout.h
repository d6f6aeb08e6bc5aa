// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the zoom meets the layout. A window records each control's place
// and type as laid out at 1x; the layout sets them at N x whenever the zoom changes, and
// tells the widgets that draw themselves the new zoom.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "drawing/WindowLayout.h"

namespace zolga::desktop {

constexpr PixelRect Zoomed(const PixelRect& r, int zoom) { return {r.x * zoom, r.y * zoom, r.w * zoom, r.h * zoom}; }
QRect ToQRect(const PixelRect& r);
// The same face at `zoom` times its size.
QFont Zoomed(const QFont& f, int zoom);

class ZoomLayout {
 public:
  // `root` is the window: it and everything in it take the zoom's style.
  explicit ZoomLayout(QWidget& root) : root_(root) {}

  int zoom() const { return zoom_; }
  // Records w's place at 1x (relative to its parent) and sets it at the present zoom.
  void place(QWidget* w, const PixelRect& atOne);
  // Records w's type at 1x and sets it at the present zoom.
  void setFont(QWidget* w, const QFont& atOne);
  // Runs `apply` with the present zoom, and again at every change.
  void follow(std::function<void(int zoom)> apply);
  // Sets everything recorded at `zoom` (at least 1).
  void setZoom(int zoom);

 private:
  struct Placed {
    QPointer<QWidget> w;
    PixelRect atOne;
  };
  struct Typed {
    QPointer<QWidget> w;
    QFont atOne;
  };
  QWidget& root_;
  int zoom_ = 1;
  std::vector<Placed> places_;
  std::vector<Typed> fonts_;
  std::vector<std::function<void(int)>> followers_;
};

}  // namespace zolga::desktop
