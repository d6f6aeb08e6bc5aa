// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "audio/Music.h"
#include "flow/StartUp.h"
#include "router/PhaseMachine.h"
#include "support/TestGame.h"

namespace zolga {
namespace {

using Log = std::vector<std::string>;

TEST(Music, TheCurrentTrackIsNotRestarted) {
  test::TestGame t;
  t.g.appDir = "/g/";
  PlayMusic(t.g, "01");
  PlayMusic(t.g, "01");
  // The four entries all come from the first call, which stops and closes even with nothing open;
  // the repeated "01" adds none.
  EXPECT_EQ(t.music.log, (Log{"stop", "close", "open /g/Bgm01.Dat", "play"}));
  PlayMusic(t.g, "14");
  // A new track goes through the same four commands, 4 + 4 = 8.
  EXPECT_EQ(t.music.log.size(), 8u);
  EXPECT_EQ(t.g.currentTrack, "/g/Bgm14.Dat");
}

TEST(Music, EveryTickRestartsATrackThatHasStopped) {
  test::TestGame t;
  AutoTick(t.g);  // no track yet: nothing is asked of the device
  EXPECT_TRUE(t.music.log.empty());
  t.g.appDir = "/g/";
  PlayMusic(t.g, "03");
  t.music.log.clear();
  AutoTick(t.g);
  EXPECT_TRUE(t.music.log.empty());
  t.music.stopped = true;
  t.g.ui.okVisible = true;  // the loop runs also while OK waits
  AutoTick(t.g);
  // The stopped track is still open, so it gets a bare "play" without being opened again.
  EXPECT_EQ(t.music.log, (Log{"play"}));
}

TEST(Music, ClosingTheWindowStopsAndClosesEvenBeforeAnyTrack) {
  test::TestGame t;
  FormUnload(t.g);
  EXPECT_EQ(t.music.log, (Log{"stop", "close"}));
  EXPECT_EQ(t.platform.quits, 1);
}

// Neither table goes by force or owner alone: for player force 2, king 12 gives "05" but king 7
// gives "02", and in battle owner 1 gives "09" with king 2 but "07" with king 6.
TEST(Music, TurnAndBattleTracksFollowTheTables) {
  GameState s;
  s.currentCountry = 5;
  struct TurnCase {
    int force, king;
    const char* track;
  } turns[] = {{0, 1, "03"}, {1, 0, "04"}, {2, 12, "05"}, {3, 6, "06"}, {2, 7, "02"}};
  for (const TurnCase& c : turns) {
    s.playerForce = c.force;
    s.country(5).king = c.king;
    EXPECT_EQ(TurnTrack(s), c.track);
  }
  struct BattleCase {
    int owner, king;
    const char* track;
  } battles[] = {{0, 0, "13"}, {1, 2, "09"}, {2, 3, "10"}, {3, 4, "08"}, {1, 6, "07"}, {0, 7, "12"}, {3, 12, "11"}};
  // The player's force stays at 2 from the last turn case; only owner and king vary here.
  for (const BattleCase& c : battles) {
    s.country(5).owner = c.owner;
    s.country(5).king = c.king;
    EXPECT_EQ(BattleTrack(s), c.track) << c.owner << " " << c.king;
  }
}

TEST(Music, TheTurnEffectIsTheWaveBesideTheProgram) {
  test::TestGame t;
  t.g.appDir = "/g/";
  PlayTurnEffect(t.g);
  // The effect goes to a device of its own, apart from the music log.
  EXPECT_EQ(t.effect.played, (Log{"/g/Sn01.Dat"}));
}

}  // namespace
}  // namespace zolga
