// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MenuFrame.h"

#include <QLabel>
#include <QPainter>

#include "drawing/Fonts.h"
#include "drawing/WindowLayout.h"
#include "drawing/ZoomLayout.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
constexpr int kCaptionLeft = 8;

// The outline of r, `t` pixels thick, inside r.
void EtchedRect(QPainter& p, const QRect& r, int t, const QColor& c) {
  p.fillRect(r.x(), r.y(), r.width(), t, c);
  p.fillRect(r.x(), r.y() + r.height() - t, r.width(), t, c);
  p.fillRect(r.x(), r.y(), t, r.height(), c);
  p.fillRect(r.x() + r.width() - t, r.y(), t, r.height(), c);
}

QFont ButtonFont(FrameId id) {
  return GothicFont(id == fraSENA ? kScenarioFontPx : kWindowFontPx);
}
}  // namespace

MenuFrame::MenuFrame(FrameId id, const Frame& initial, std::function<void(FrameId, int)> clicked, ZoomLayout& layout,
                     QWidget* parent)
    : QWidget(parent), id_(id) {
  layout.setFont(this, GothicFont(kWindowFontPx, true, true));
  for (int i = 0; i < static_cast<int>(initial.buttons.size()); ++i) {
    const Button& b = initial.buttons[static_cast<std::size_t>(i)];
    auto* w = new QPushButton(QString::fromStdString(b.caption), this);
    layout.place(w, MenuButton(i));
    layout.setFont(w, ButtonFont(id));
    // Tab alone brings the focus to a button (and Space presses it); a click leaves the
    // focus where it was, and every other key passes on to the game's key handler.
    w->setFocusPolicy(Qt::TabFocus);
    w->installEventFilter(this);
    w->setAutoDefault(false);
    w->setVisible(b.visible);
    w->setEnabled(b.enabled);
    connect(w, &QPushButton::clicked, this, [clicked, id, i] { clicked(id, i); });
    w->setToolTip(QString::fromStdString(b.hint));
    buttons_.push_back(ShownButton{w, b.caption, b.visible, b.enabled, b.hint});

    // TRANSLATORS: the number beside a menu button, which its digit key presses.
    auto* n = new QLabel(QString::fromStdString(Format(Tr("%1$s>"), {std::to_string(i + 1)})), this);
    layout.place(n, MenuNumber(i));
    layout.setFont(n, GothicFont(kNumberFontPx, true));
    n->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A hidden button takes its number with it.
    n->setVisible(b.visible);
    numbers_.push_back(n);
  }
  captionText_ = initial.caption;
  caption_ = QString::fromStdString(initial.caption);
  setVisible(initial.visible);
  layout.follow([this](int zoom) {
    zoom_ = zoom;
    update();
  });
}

void MenuFrame::mirror(const Frame& f) {
  if (f.caption != captionText_) {
    captionText_ = f.caption;
    caption_ = QString::fromStdString(f.caption);
    update();
  }
  const std::size_t n = std::min(buttons_.size(), f.buttons.size());
  for (std::size_t i = 0; i < n; ++i) {
    ShownButton& s = buttons_[i];
    const Button& b = f.buttons[i];
    if (b.caption != s.caption) {
      s.caption = b.caption;
      s.widget->setText(QString::fromStdString(b.caption));
    }
    if (b.enabled != s.enabled) {
      s.enabled = b.enabled;
      s.widget->setEnabled(b.enabled);
    }
    if (b.hint != s.hint) {
      s.hint = b.hint;
      s.widget->setToolTip(QString::fromStdString(b.hint));
    }
    if (b.visible != s.visible) {
      s.visible = b.visible;
      s.widget->setVisible(b.visible);
      numbers_[i]->setVisible(b.visible);
    }
  }
  if (f.visible != isVisibleTo(parentWidget())) setVisible(f.visible);
}

bool MenuFrame::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type t = e->type();
  // A button that goes with the keyboard focus gives it back to the window, rather than
  // Qt handing it on to whichever button comes next.
  if (t == QEvent::Hide) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->hasFocus()) window()->setFocus(Qt::OtherFocusReason);
  }
  if (pointed_ && (t == QEvent::Enter || t == QEvent::Leave || t == QEvent::FocusIn || t == QEvent::FocusOut)) {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i].widget == watched) pointed_(id_, static_cast<int>(i), t);
  }
  return QWidget::eventFilter(watched, e);
}

bool PointedButton::follow(FrameId frame, int index, QEvent::Type how) {
  const At at{static_cast<int>(frame), index};
  At& which = how == QEvent::FocusIn || how == QEvent::FocusOut ? focused_ : hovered_;
  if (how == QEvent::Enter || how == QEvent::FocusIn) which = at;
  else if (which == at) which = At{};  // leaving a button other than the last one entered changes nothing
  const At now = hovered_.index >= 0 ? hovered_ : focused_;
  if (now == told_) return false;
  told_ = now;
  return true;
}

void MenuFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const int z = zoom_;
  // The lines run through the middle of the caption, in whole grown pixels.
  const int lineY = fm.height() / 2 / z * z;
  // An etched border: a shadow line with a highlight line inside and below it.
  const QRect r(0, lineY, width() - z, height() - lineY - z);
  EtchedRect(p, r, z, QColor(128, 128, 128));
  EtchedRect(p, r.translated(z, z), z, Qt::white);
  const int textWidth = fm.horizontalAdvance(caption_);
  const QRect textRect(kCaptionLeft * z, 0, textWidth + 4 * z, fm.height());
  p.fillRect(textRect, palette().window());
  p.setPen(palette().windowText().color());
  p.drawText(QPointF(textRect.left() + 2 * z, LineAscent(font())), caption_);
}

}  // namespace zolga::desktop
