// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MapWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "drawing/Bevel.h"
#include "drawing/Fonts.h"
#include "drawing/WindowLayout.h"
#include "drawing/ZoomLayout.h"

namespace zolga::desktop {

// Copies row by row because the image finds its own rows through scanLine, while the surface's
// pixels are read as packed rows of exactly `width` values; the surface must hold at least width *
// height of them.
QImage ImageFromSurface(const Surface& s) {
  QImage img(s.width, s.height, QImage::Format_RGB32);
  for (int y = 0; y < s.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const std::uint32_t* src = s.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width);
    // Format_RGB32 wants its top byte at 0xFF, so 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < s.width; ++x) line[x] = 0xFF000000u | src[x];
  }
  return img;
}

MapWidget::MapWidget(MapMouse mouse, ZoomLayout& layout, QWidget* parent) : QWidget(parent), mouse_(std::move(mouse)) {
  // Without tracking, Qt sends moves only while a button is held, and hovering would tell nothing.
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  lblMAPNO_ = new QLabel(this);
  layout.place(lblMAPNO_, {kPicBorder + kLblMapNo.x, kPicBorder + kLblMapNo.y, kLblMapNo.w, kLblMapNo.h});
  lblMAPNO_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblMAPNO_->setTextFormat(Qt::PlainText);
  layout.setFont(lblMAPNO_, GothicFont(kWindowFontPx, true));
  QPalette pal = lblMAPNO_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  lblMAPNO_->setPalette(pal);
  lblMAPNO_->setAutoFillBackground(false);
  // The label lies over the map but the mouse belongs to the map.
  lblMAPNO_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The callback holds a bare `this`, so the layout must not call it once this widget is gone.
  layout.follow([this](int zoom) { setZoom(zoom); });
}

void MapWidget::setZoom(int zoom) {
  zoom_ = zoom;  // the ring grows with the map
  update();
}

void MapWidget::showSurface(const Surface& s) {
  image_ = ImageFromSurface(s);
  const int border = kPicBorder * zoom_;
  update(border, border, image_.width() * zoom_, image_.height() * zoom_);
}

void MapWidget::showRing(std::optional<QPoint> marker) {
  if (marker == ring_) return;
  // ringRect reads ring_, so the old ring's place has to be marked for repainting before ring_
  // changes, and the new one's after.
  if (ring_) update(ringRect());
  ring_ = marker;
  if (ring_) update(ringRect());
}

// The border is counted in map pixels and grows too. At zoom 2 the ring of a marker at (10, 20),
// whose bounds start at (7, 17) and are 15 across, starts at x = (7 + kPicBorder) * 2 and is 30
// wide.
QRect MapWidget::toWidget(const QRect& r) const {
  return {(r.x() + kPicBorder) * zoom_, (r.y() + kPicBorder) * zoom_, r.width() * zoom_, r.height() * zoom_};
}

QRect MapWidget::ringRect() const { return ring_ ? toWidget(RingBounds(*ring_)) : QRect(); }

void MapWidget::showTruces(std::vector<TruceSign> truces) {
  if (truces == truces_) return;
  // The old places are repainted as well as the new, or a sign that has gone would stay on the
  // screen.
  for (const TruceSign& t : truces_) update(toWidget(TruceSignBounds(t)));
  truces_ = std::move(truces);
  for (const TruceSign& t : truces_) update(toWidget(TruceSignBounds(t)));
}

void MapWidget::showMarks(std::vector<ForceMark> marks) {
  if (marks == marks_) return;
  // While the marks are off none is on the screen, so the list changes without a repaint;
  // toggleMarks repaints them when they come back.
  if (marksOn_)
    for (const ForceMark& m : marks_) update(toWidget(ForceMarkBounds(m)));
  marks_ = std::move(marks);
  if (marksOn_)
    for (const ForceMark& m : marks_) update(toWidget(ForceMarkBounds(m)));
}

void MapWidget::toggleMarks() {
  marksOn_ = !marksOn_;
  SaveForceMarksShown(marksOn_);
  for (const ForceMark& m : marks_) update(toWidget(ForceMarkBounds(m)));
}

void MapWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawSunkenBevel(p, rect(), zoom_);
  const int border = kPicBorder * zoom_;
  const QRect target(border, border, width() - 2 * border, height() - 2 * border);
  if (image_.isNull()) {
    p.fillRect(target, Qt::black);
    return;
  }
  // Nearest neighbour: at a whole zoom and device pixel ratio every map pixel is a sharp
  // square.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(target, image_);
  const bool marks = marksOn_ && !marks_.empty();
  if (!ring_ && truces_.empty() && !marks) return;
  // The window's own signs, in whole map pixels over the map.
  p.setClipRect(target);
  // Moving before scaling keeps `border`, already multiplied by the zoom, from growing twice; map
  // pixel 10 at zoom 3 lands at border + 30, as in toWidget.
  p.translate(border, border);
  p.scale(zoom_, zoom_);
  if (marks)
    for (const ForceMark& m : marks_) DrawForceMark(p, m);
  // The ring goes over the marks and the truce signs over the ring, since a flag covers the ring's
  // top right corner.
  if (ring_) DrawRing(p, *ring_);
  for (const TruceSign& t : truces_) DrawTruceSign(p, t);
}

// x and y are written even when the answer is false, and may then lie outside the map. Before the
// first surface comes, the widget's own size gives the limits.
bool MapWidget::mapPixelAt(const QPointF& pos, int& x, int& y) const {
  const int border = kPicBorder * zoom_;
  const int w = image_.isNull() ? (width() - 2 * border) / zoom_ : image_.width();
  const int h = image_.isNull() ? (height() - 2 * border) / zoom_ : image_.height();
  // Positions come in logical pixels, fractional at some device pixel ratios; the map
  // pixel is the block the point lies in.
  x = static_cast<int>(std::floor((pos.x() - border) / zoom_));
  // Rounding down matters just outside the picture: one pixel above it at zoom 2 gives -0.5, which
  // floor makes -1 and a bare cast would make 0, a pixel on the map.
  y = static_cast<int>(std::floor((pos.y() - border) / zoom_));
  return x >= 0 && y >= 0 && x < w && y < h;
}

void MapWidget::mouseMoveEvent(QMouseEvent* e) {
  int x, y;
  if (mapPixelAt(e->position(), x, y)) {
    if (mouse_.moved) mouse_.moved(x, y);
  } else if (mouse_.left) {
    // Onto the border round the picture: off the map as much as beyond the widget.
    mouse_.left();
  }
}

void MapWidget::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  // This can follow a `left` already told on the border, where every move tells it again, so the
  // receiver must bear repeats.
  if (mouse_.left) mouse_.left();
}

void MapWidget::mousePressEvent(QMouseEvent* e) {
  int x, y;
  // A press on the border is dropped; every button but the left one is told as `false`.
  if (mapPixelAt(e->position(), x, y) && mouse_.pressed) mouse_.pressed(e->button() == Qt::LeftButton, x, y);
}

}  // namespace zolga::desktop
