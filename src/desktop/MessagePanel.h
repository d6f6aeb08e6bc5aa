#pragma once
// lblMES: the adviser's message, white on black inside a sunken border, one line of the
// game's text per line. A line a little too wide for the panel is drawn narrower to
// fit rather than broken (the game's lines were set for a narrower face than the one
// used here); a much longer one wraps.
#include <QLabel>

namespace zolga::desktop {

class MessagePanel : public QLabel {
 public:
  explicit MessagePanel(QWidget* parent);

  // The narrowest a line is drawn before it wraps instead, as a share of its width.
  static constexpr double kMinSqueeze = 0.8;
  // The border and its margins at `zoom`.
  void setZoom(int zoom);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int zoom_ = 1;
};

}  // namespace zolga::desktop
