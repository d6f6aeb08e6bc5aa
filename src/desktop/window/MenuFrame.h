// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One menu frame of frmMAIN: a bold italic caption over an etched border, and up to
// five buttons, each marked with its number ("1>" to "5>"). The mouse resting on a button
// and Tab bringing the keyboard focus to it are told, for the adviser.
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/Display.h"

class QLabel;

namespace zolga::desktop {

class ZoomLayout;

class MenuFrame : public QWidget {
 public:
  MenuFrame(FrameId id, const Frame& initial, std::function<void(FrameId, int)> clicked, ZoomLayout& layout,
            QWidget* parent);

  // Brings the frame in line with the core's frame; touches only what changed.
  void mirror(const Frame& f);
  FrameId id() const { return id_; }
  QPushButton& button(int i) { return *buttons_[static_cast<std::size_t>(i)].widget; }
  QLabel& number(int i) { return *numbers_[static_cast<std::size_t>(i)]; }
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  const QString& caption() const { return caption_; }
  // Runs when the mouse comes to or leaves button `index`, and when the keyboard focus
  // does: `how` is QEvent::Enter, Leave, FocusIn or FocusOut.
  void onPointed(std::function<void(FrameId, int index, QEvent::Type how)> pointed) { pointed_ = std::move(pointed); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct ShownButton {
    QPushButton* widget;
    std::string caption;
    bool visible;
    bool enabled;
    std::string hint;
  };
  FrameId id_;
  std::string captionText_;
  QString caption_;
  std::vector<ShownButton> buttons_;
  std::vector<QLabel*> numbers_;
  std::function<void(FrameId, int, QEvent::Type)> pointed_;
  int zoom_ = 1;
};

// The menu button the adviser is told of: the one the mouse rests on, else the one with
// the keyboard focus, else none (index -1).
class PointedButton {
 public:
  // Follows a button's Enter, Leave, FocusIn or FocusOut; true when the one told of changed.
  bool follow(FrameId frame, int index, QEvent::Type how);
  FrameId frame() const { return static_cast<FrameId>(std::max(told_.frame, 0)); }
  int index() const { return told_.index; }

 private:
  struct At {
    int frame = -1, index = -1;
    bool operator==(const At&) const = default;
  };
  At hovered_, focused_, told_;
};

}  // namespace zolga::desktop
