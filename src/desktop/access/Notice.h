// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game says to a screen reader without the focus moving: a notification inside a
// status bar of its own, shown anew with each announcement. Readers speak such a show
// event; where Qt has announcements of its own (6.8 and later) they are used instead.
#include <QString>
#include <QWidget>

namespace zolga::desktop::access {

class Notice : public QWidget {
 public:
  // A bar of one pixel in `window`'s corner, drawn by nothing, holding the notification.
  explicit Notice(QWidget* window);

  // Tells `words` now; "" tells nothing.
  void say(const QString& words);
  const QString& said() const { return words_; }

 private:
  QWidget* note_;
  QString words_;
};

}  // namespace zolga::desktop::access
