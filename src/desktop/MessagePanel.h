#pragma once
// lblMES: the adviser's message, white on black inside a sunken border, one line of the
// game's text per line. A line a little too wide for the panel is drawn narrower to
// fit rather than broken (the game's lines were set for a narrower face than the one
// used here); a much longer one wraps. What is measured is the ink, so that no glyph
// of the bold type is clipped at either edge.
#include <QLabel>
#include <QString>
#include <vector>

namespace zolga::desktop {

// One line as the panel draws it, in the coordinates of the panel's content area: the
// text, where it starts (a glyph that reaches left of its origin starts it a little
// in), its baseline, and the horizontal scale it is drawn at.
struct PanelLine {
  QString text;
  double x;
  double baseline;
  double squeeze;
};

// How `text` (lines split at "\n") is laid out in a content area `width` wide.
std::vector<PanelLine> LayOutMessage(const QString& text, const QFont& font, double width);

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
