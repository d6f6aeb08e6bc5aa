// SPDX-License-Identifier: GPL-3.0-or-later
// The M key on the game's window: all sound off and on, its sign on the adviser's strip,
// remembered in the settings for the next start, and --mute for one run only.
#include <QSettings>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "WindowFixture.h"
#include "sound/SdlAudio.h"
#include "desktop/SoundSwitch.h"

namespace zolga {
namespace {

// The settings in a folder of the test's own, in zolga/zolga.conf there as the game
// finds them.
class SoundSettings : public test::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    test::WindowFixture::SetUp();
  }
  QString SettingsPath() const { return config.path() + QStringLiteral("/zolga/zolga.conf"); }
  std::string SettingsFile() const {
    std::ifstream in(SettingsPath().toStdString());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void PressM() {
    w.activateWindow();
    Key(Qt::Key_M);
    audio.settle();
  }

  QTemporaryDir config;
  desktop::SdlAudio audio{desktop::DefaultSoundFont(), desktop::MutedAtStart(false)};
};

TEST_F(SoundSettings, MSwitchesAllSoundOffAndOnAndTheChoiceOutlivesTheGame) {
  {
    desktop::SoundSwitch sound(audio, w);
    audio.waitUntilReady();
    ASSERT_TRUE(audio.outputOpen()) << "sound on when nothing was chosen yet";
    EXPECT_FALSE(w.strip().muted());
    PressM();
    EXPECT_TRUE(sound.muted());
    EXPECT_FALSE(audio.outputOpen());
    EXPECT_TRUE(w.strip().muted()) << "the sign shows";
    EXPECT_EQ(g().s.phase, phase::Title) << "M is no game key";
  }
  EXPECT_NE(SettingsFile().find("muted=true"), std::string::npos) << "written to the file, not only kept in memory";
  EXPECT_TRUE(desktop::MutedAtStart(false)) << "the next start is muted";

  w.showMuted(false);
  desktop::SoundSwitch again(audio, w);
  EXPECT_TRUE(w.strip().muted()) << "a start muted shows the sign at once";
  PressM();
  EXPECT_FALSE(again.muted());
  EXPECT_FALSE(w.strip().muted());
  EXPECT_TRUE(audio.outputOpen());
  EXPECT_FALSE(desktop::MutedAtStart(false));
  EXPECT_NE(SettingsFile().find("muted=false"), std::string::npos);
}

TEST_F(SoundSettings, MuteOnTheCommandLineSilencesOneRunAndLeavesTheSettingAlone) {
  struct Case {
    const char* saved;  // nullptr: never chosen
    bool option;
    bool muted;
  };
  const Case cases[] = {{nullptr, false, false}, {nullptr, true, true}, {"false", true, true},
                        {"true", false, true},   {"false", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved ? c.saved : "unset") + (c.option ? " --mute" : ""));
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.remove(QStringLiteral("sound/muted"));
    if (c.saved != nullptr) settings.setValue(QStringLiteral("sound/muted"), QString::fromLatin1(c.saved) == "true");
    settings.sync();
    EXPECT_EQ(desktop::MutedAtStart(c.option), c.muted);
    EXPECT_EQ(QSettings(SettingsPath(), QSettings::IniFormat).contains(QStringLiteral("sound/muted")),
              c.saved != nullptr)
        << "--mute writes nothing";
  }
}

}  // namespace
}  // namespace zolga
