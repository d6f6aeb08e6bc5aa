// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F2: the chronicle in a window of its own, newest last. It only reads the chronicle:
// new entries are appended as the game goes on, dropped ones removed, and closing the
// window changes nothing in the game.
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "drawing/ZoomLayout.h"
#include "text/Translate.h"

class QPushButton;
class QTableWidget;

namespace zolga {
class Chronicle;
}

namespace zolga::desktop {

inline constexpr const char* kChronicleTitle = N_("これまでの出来事");
inline constexpr const char* kChronicleClose = N_("閉じる");

class ChronicleWindow : public QWidget {
 public:
  ChronicleWindow(const Chronicle& chronicle, QWidget* parent);

  // F2: shows the window beside the game, scrolled to the newest entry; closes it when shown.
  void toggle();
  // Grows the window and its type with the game's zoom.
  void setZoom(int zoom);
  // After every game event: while the window is shown, the list catches up a moment
  // later, so that fast computer play lays the list out a few times a second at most.
  void follow();
  // Brings the list in line with the chronicle at once. The list follows the newest
  // entry unless the reader has scrolled back.
  void sync();
  bool catchingUp() const { return later_.isActive(); }

  QTableWidget& list() { return *list_; }
  QPushButton& closeButton() { return *close_; }
  // Row i: its entry's date, the date as shown, its text.
  QString dateAt(int i) const;
  QString shownDateAt(int i) const;
  QString textAt(int i) const;
  int rows() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool behind() const;
  // The arrows, Page Up/Down, Home and End move the list; false for any other key.
  bool scroll(int key);
  void placeBeside(const QWidget* game);

  const Chronicle& chronicle_;
  ZoomLayout layout_{*this};
  QTableWidget* list_;
  QPushButton* close_;
  QTimer later_;
  std::uint64_t shownAdded_ = 0;
};

}  // namespace zolga::desktop
