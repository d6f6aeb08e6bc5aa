#pragma once
// lblMES: the adviser's message, white on black inside a sunken border, one line of the
// game's text per line, kept a few pixels off the panel's sides. A line a little too
// wide for the panel is drawn narrower to fit rather than broken (the game's lines were
// set for a narrower face than the one used here); a much longer one is broken by the
// rules of Japanese typesetting.
#include <QLabel>
#include <QStringList>

namespace zolga::desktop {

class MessagePanel : public QLabel {
 public:
  explicit MessagePanel(QWidget* parent);

  // The narrowest a line is drawn before it wraps instead, as a share of its width.
  static constexpr double kMinSqueeze = 0.8;
  // The border and its margins at `zoom`.
  void setZoom(int zoom);

  // The lines as drawn, after wrapping.
  QStringList shownLines() const;
  // The lines one line of the text is drawn as.
  QStringList wrapped(const QString& line) const;
  // The room the lines are drawn in.
  QRect textArea() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int zoom_ = 1;
};

}  // namespace zolga::desktop
