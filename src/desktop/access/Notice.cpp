// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/Notice.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

#include "access/Described.h"

namespace zolga::desktop::access {

namespace {
// A run has paused when nothing new came for this long: well under what a reader takes
// to start speaking, well over the few milliseconds between two computers' turns.
constexpr int kPauseMs = 120;
// A run that goes on and on is told at least this often.
constexpr int kLongestRunMs = 400;
// What a reader takes to name the window the focus has come back to.
constexpr int kAfterWindowNamedMs = 700;

bool BoxShown() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }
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
  if (runStart_.elapsed() >= kLongestRunMs && !held_) {
    tell();
    return;
  }
  if (!held_) pause_.start(kPauseMs);
}

void Notice::tell() {
  pause_.stop();
  if (pending_.isEmpty()) return;
  if (BoxShown()) {
    // Asked again a moment later, until the box has gone.
    held_ = true;
    pause_.start(kPauseMs);
    return;
  }
  if (held_) {
    held_ = false;
    pause_.start(kAfterWindowNamedMs);
    return;
  }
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
