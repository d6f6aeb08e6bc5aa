// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The M key: all sound, music and effect together, off and on, with a sign on the
// window while it is off. The choice is kept in the settings for the next start; --mute
// silences one run without changing it.
#include <QObject>
#include <QPointer>

class QShortcut;

namespace zolga::desktop {

class MainWindow;
class SdlAudio;

// Whether the sound starts muted: for this run only, or as the settings keep it.
bool MutedAtStart(bool muteThisRun);

class SoundSwitch : public QObject {
 public:
  // M in any of the game's windows switches `audio`, which starts as MutedAtStart said.
  SoundSwitch(SdlAudio& audio, MainWindow& window);
  ~SoundSwitch() override;

  void toggle();
  bool muted() const;

 private:
  SdlAudio& audio_;
  QPointer<MainWindow> window_;
  QPointer<QShortcut> key_;  // the window's child: it may go first
};

}  // namespace zolga::desktop
