// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/Notice.h"

#include <QAccessible>

#include "access/Described.h"

namespace zolga::desktop::access {

namespace {
// A run has paused when nothing new came for this long: well under what a reader takes
// to start speaking, well over the few milliseconds between two computers' turns.
constexpr int kPauseMs = 120;
// A run that goes on and on is told at least this often.
constexpr int kLongestRunMs = 400;
}  // namespace

Notice::Notice(QWidget* window) : QWidget(window), note_(new QWidget(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  note_->setGeometry(0, 0, 1, 1);
  note_->hide();
  Describe(this, QAccessible::StatusBar, Words{[] { return QString(); }, {}});
  Describe(note_, QAccessible::Notification, Words{[this] { return words_; }, {}});
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, [this] { tell(); });
}

void Notice::say(const QString& words) {
  if (words.isEmpty()) return;
  if (pending_.isEmpty()) {
    pending_ = words;
    runStart_.start();
  } else {
    pending_ += ' ' + words;
  }
  if (runStart_.elapsed() >= kLongestRunMs) {
    tell();
    return;
  }
  pause_.start();
}

void Notice::tell() {
  pause_.stop();
  if (pending_.isEmpty()) return;
  words_ = pending_;
  pending_.clear();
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
