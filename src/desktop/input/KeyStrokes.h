// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A held key's repeats told from new strokes, for every window that answers keys. The
// key repeat sends a release and a press at one time; Qt marks that pair as a repeat
// only when it finds the press already queued behind the release, else both come
// unmarked. An unmarked press at the very time of the same key's release is the
// repeat's, so a held key counts once however the pairs come.
#include <QSet>
#include <QtGlobal>

class QKeyEvent;

namespace zolga::desktop {

class KeyStrokes {
 public:
  // A press: true when it begins a stroke, false when it repeats a held key.
  bool press(const QKeyEvent& e);
  // A release: true when it ends a stroke that began here (the key was typed), false for
  // a marked repeat's release or a key pressed while another window had the keyboard.
  bool release(const QKeyEvent& e);
  // The keys held now end no stroke at their release.
  void forgetHeld() { held_.clear(); }

 private:
  // Physical keys pressed here and not yet released.
  QSet<qint64> held_;
  // The last real release: the key and the window system's time of it.
  qint64 releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

}  // namespace zolga::desktop
