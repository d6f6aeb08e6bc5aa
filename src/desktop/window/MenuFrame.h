// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One menu frame of frmMAIN: a bold italic caption over an etched border, and up to
// five buttons, each marked with its number ("1>" to "5>").
#include <QPushButton>
#include <QWidget>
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

 protected:
  void paintEvent(QPaintEvent* e) override;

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
  int zoom_ = 1;
};

}  // namespace zolga::desktop
