#include "desktop/SoundSwitch.h"

#include <QShortcut>
#include <QWidget>

#include "app/Settings.h"
#include "sound/SdlAudio.h"

namespace zolga::desktop {

bool MutedAtStart(bool muteThisRun) { return muteThisRun || SavedMuted(); }

SoundSwitch::SoundSwitch(SdlAudio& audio, QWidget& window) : QObject(&window), audio_(audio) {
  key_ = new QShortcut(QKeySequence(Qt::Key_M), &window);
  // The quantity dialogs are windows of their own: M works over them too.
  key_->setContext(Qt::ApplicationShortcut);
  key_->setAutoRepeat(false);
  connect(key_, &QShortcut::activated, this, [this] { toggle(); });
}

SoundSwitch::~SoundSwitch() { delete key_; }

void SoundSwitch::toggle() {
  const bool muted = !audio_.muted();
  audio_.setMuted(muted);
  SaveMuted(muted);
}

bool SoundSwitch::muted() const { return audio_.muted(); }

}  // namespace zolga::desktop
