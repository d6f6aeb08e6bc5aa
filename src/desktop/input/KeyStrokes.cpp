// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/KeyStrokes.h"

#include <QKeyEvent>

#include "input/Keys.h"

namespace zolga::desktop {

// Tells new strokes from repeats by key and time; a timestamp of 0 proves nothing, so such a press
// counts.
bool KeyStrokes::press(const QKeyEvent& e) {
  if (e.isAutoRepeat()) return false;
  const qint64 key = PhysicalKey(e);
  if (e.timestamp() != 0 && key == releasedKey_ && e.timestamp() == releasedAt_) return false;
  held_.insert(key);
  return true;
}

bool KeyStrokes::release(const QKeyEvent& e) {
  if (e.isAutoRepeat()) return false;
  releasedKey_ = PhysicalKey(e);
  releasedAt_ = e.timestamp();
  // An unmarked repeat's release ends the stroke; its press is not held again, so later releases
  // give false.
  return held_.remove(releasedKey_);
}

}  // namespace zolga::desktop
