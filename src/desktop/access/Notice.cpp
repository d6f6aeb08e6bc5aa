// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/Notice.h"

#include <QAccessible>

#include "access/Described.h"

namespace zolga::desktop::access {

Notice::Notice(QWidget* window) : QWidget(window), note_(new QWidget(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  note_->setGeometry(0, 0, 1, 1);
  note_->hide();
  Describe(this, QAccessible::StatusBar, Words{[] { return QString(); }, {}});
  Describe(note_, QAccessible::Notification, Words{[this] { return words_; }, {}});
}

void Notice::say(const QString& words) {
  if (words.isEmpty()) return;
  words_ = words;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(this, words_);
  QAccessible::updateAccessibility(&event);
#else
  // Hidden and shown again: the show event is what a reader speaks, with the new name.
  note_->hide();
  note_->show();
#endif
}

}  // namespace zolga::desktop::access
