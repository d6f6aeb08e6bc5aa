// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The adviser's strip under the game: the one or two lines the core words about what the
// player can do now and what the button or country pointed at means, and a sign while
// the sound is off. Drawn in the window's type, at N times its size at a zoom of N. Beside
// the game (full screen on a short screen) it is a column, each line broken to its width.
#include <QStringList>
#include <QWidget>
#include <string>

namespace zolga::desktop {

class ZoomLayout;

// Whether the strip is shown, as the settings keep it between runs; shown at first.
bool AdviserStripShown();
void SaveAdviserStripShown(bool shown);

class AdviserStrip : public QWidget {
 public:
  AdviserStrip(ZoomLayout& layout, QWidget* parent);

  // The lines, '\n' between them; the strip is touched only when they changed.
  void showAdvice(const std::string& text);
  void showMuted(bool muted);
  // A column beside the game rather than a band under it.
  void setColumn(bool column);
  bool column() const { return column_; }

  // The lines as shown: a single line too wide for the strip goes on to the second,
  // broken where a line may break, before any type is narrowed or made smaller. In a
  // column every line goes on to as many as it needs, an empty line between the two.
  QStringList lines() const;
  // How many lines the strip has room for.
  int rows() const;
  bool muted() const { return muted_; }
  // How often the advice has changed the strip since it was made.
  unsigned adviceChanges() const { return changes_; }
  // Where the lines are drawn and where the mute sign is (empty while the sound is on),
  // in the strip's pixels.
  QRect textArea() const;
  QRect muteSignRect() const;
  // The type the lines are drawn in: the window's, or the smaller one of the scenario
  // buttons where the window's would have to be narrowed past kMinSqueeze.
  QFont lineFont() const;
  static constexpr double kMinSqueeze = 0.85;
  // The share of its natural width line `i` is drawn at (1 when it fits).
  double squeeze(int i) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRect signPlace() const;

  std::string text_;
  QStringList lines_;
  bool muted_ = false;
  bool column_ = false;
  // The lines as last broken: for which advice (its count of changes), room and shape.
  struct BrokenLines {
    unsigned changes = ~0u;
    double width = -1;
    bool column = false;
    QStringList lines;
    bool smaller = false;  // set in the scenario buttons' type
  };
  const BrokenLines& laid() const;
  mutable BrokenLines broken_;
  unsigned changes_ = 0;
  int zoom_ = 1;
};

}  // namespace zolga::desktop
