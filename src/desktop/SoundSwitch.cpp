// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SoundSwitch.h"

#include <QShortcut>
#include "app/Settings.h"
#include "sound/SdlAudio.h"
#include "window/MainWindow.h"

namespace zolga::desktop {

bool MutedAtStart(bool muteThisRun) { return muteThisRun || SavedMuted(); }

SoundSwitch::SoundSwitch(SdlAudio& audio, MainWindow& window) : QObject(&window), audio_(audio), window_(&window) {
  // The audio must already have its starting state, since the sign is read from it once here and
  // afterwards changes only in toggle().
  window.showMuted(audio.muted());
  key_ = new QShortcut(QKeySequence(Qt::Key_M), &window);
  // The quantity dialogs are windows of their own: M works over them too.
  key_->setContext(Qt::ApplicationShortcut);
  key_->setAutoRepeat(false);
  connect(key_, &QShortcut::activated, this, [this] { toggle(); });
}

// If the window has already deleted the shortcut, the QPointer is null and the delete does
// nothing.
SoundSwitch::~SoundSwitch() { delete key_; }

void SoundSwitch::toggle() {
  // The audio holds the only copy of the state, so sound, saved setting and sign all follow from
  // it.
  const bool muted = !audio_.muted();
  audio_.setMuted(muted);
  SaveMuted(muted);
  if (window_) window_->showMuted(muted);
}

bool SoundSwitch::muted() const { return audio_.muted(); }

}  // namespace zolga::desktop
