// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// lblMES: the adviser's message, white on black inside a sunken border, one line of the
// game's text per line, kept a few pixels off the panel's sides. A line a little too
// wide for the panel is drawn narrower to fit rather than broken (the game's lines were
// set for a narrower face than the one used here); a much longer one is broken by the
// rules of Japanese typesetting. What is measured is the ink, so that no glyph of the
// bold type is clipped at either edge.
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <vector>

namespace zolga::desktop {

// One line as the panel draws it, in the coordinates of the panel's text area: the text,
// where it starts (a glyph that reaches left of its origin starts it a little in), its
// baseline, and the horizontal scale it is drawn at.
struct PanelLine {
  QString text;
  double x;
  double baseline;
  double squeeze;
};

// How `text` (lines split at "\n") is laid out in a text area `width` wide.
std::vector<PanelLine> LayOutMessage(const QString& text, const QFont& font, double width);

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
  // How many times the text has been laid out: once for each new text, type or size.
  unsigned layouts() const { return layouts_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // The lines of the present text, laid out again only when it, the type or the room
  // has changed since the last paint.
  const std::vector<PanelLine>& layout();

  int zoom_ = 1;
  std::vector<PanelLine> lines_;
  QString laidText_;
  QFont laidFont_;
  int laidWidth_ = -1;
  unsigned layouts_ = 0;
};

}  // namespace zolga::desktop
