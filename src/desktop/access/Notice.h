// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game says to a screen reader without the focus moving: a notification inside a
// status bar of its own, shown anew with each announcement. Readers speak such a show
// event; where Qt has announcements of its own (6.8 and later) they are used instead.
//
// Words said in a quick run (the computers' turns come a few milliseconds apart) are told
// as one announcement once the run pauses: a reader reads the notification's name when it
// comes to the event, by then only the last of the run's, and each announcement cuts the
// one before it short. While a message box is up its words are the reader's: what comes
// meanwhile waits until the box has gone and the reader has named the window again.
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace zolga::desktop::access {

class Notice : public QWidget {
 public:
  // A bar of one pixel in `window`'s corner, drawn by nothing, holding the notification.
  explicit Notice(QWidget* window);

  // Tells `words` with whatever else comes in the same run; "" tells nothing.
  void say(const QString& words);
  // What was last told to the reader, and what waits for the run to pause.
  const QString& said() const { return words_; }
  const QString& pending() const { return pending_; }
  // Words wait for a message box to go.
  bool held() const { return held_; }

 private:
  void tell();

  QWidget* note_;
  QString words_;
  QString pending_;
  QTimer pause_;
  QElapsedTimer runStart_;
  bool held_ = false;
};

}  // namespace zolga::desktop::access
