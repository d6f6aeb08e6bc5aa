// SPDX-License-Identifier: GPL-3.0-or-later
// The pads through SDL's game-controller part, with SDL's virtual joystick: a pad plugged
// in and out while the game runs, its family told by SDL's database, the window's words
// following the device used last, and a whole game played by the pad alone that matches
// the same game played by keys, byte for byte.
#include <gtest/gtest.h>

#include <vector>

#include "PadGame.h"
#include "pad/PadDevices.h"
#include "router/PadInput.h"

namespace zolga::test {
namespace {

struct Plugged {
  InputDevice family;
  std::vector<PadButton> pressed;
};

TEST(Pads, APadPluggedInIsReadAndOnePulledOutIsLetGo) {
  std::vector<std::pair<InputDevice, PadButton>> seen;
  int count = -1;
  desktop::PadDevices devices({[&](InputDevice f, PadButton b) { seen.emplace_back(f, b); }, nullptr,
                               [&](int n) { count = n; }});
  ASSERT_TRUE(devices.working());
  EXPECT_EQ(devices.attached(), 0);
  EXPECT_FALSE(devices.reading()) << "nothing is read while no pad is attached";
  const Plugged rows[] = {
      {InputDevice::Xbox, {PadButton::A, PadButton::Start}},
      {InputDevice::PlayStation, {PadButton::B, PadButton::Up}},
      {InputDevice::Nintendo, {PadButton::Y, PadButton::RightShoulder}},
  };
  for (const Plugged& r : rows) {
    seen.clear();
    auto pad = std::make_unique<desktop::VirtualPad>(r.family);
    ASSERT_TRUE(pad->attached());
    devices.poll();
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(devices.reading());
    for (PadButton b : r.pressed) {
      pad->hold(b, true);
      devices.poll();
      pad->hold(b, false);
      devices.poll();
    }
    std::vector<std::pair<InputDevice, PadButton>> expected;
    for (PadButton b : r.pressed) expected.emplace_back(r.family, b);
    EXPECT_EQ(seen, expected);
    pad.reset();
    devices.poll();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(devices.attached(), 0);
    EXPECT_FALSE(devices.reading()) << "the read stops with the last pad";
  }
}

TEST(Pads, TheStickCountsOncePerPushPastHalfway) {
  std::vector<std::pair<int, int>> pushes;
  desktop::PadDevices devices({nullptr, [&](InputDevice, int dx, int dy) { pushes.emplace_back(dx, dy); }, nullptr});
  desktop::VirtualPad pad(InputDevice::Xbox);
  devices.poll();
  const std::pair<int, int> moves[] = {{10000, 0}, {30000, 10000}, {32000, 0}, {0, 0}, {-20000, -20000}, {-5000, 0}};
  for (auto [x, y] : moves) {
    pad.stick(x, y);
    devices.poll();
  }
  // A quarter of the way is no push; held pushed it counts once, and again after the rest.
  const std::vector<std::pair<int, int>> expected = {{30000, 10000}, {-20000, -20000}};
  EXPECT_EQ(pushes, expected);
}

class PadWindow : public ::testing::Test {
 protected:
  SaveFolder saves;
  PadGame play{Way::Pad, saves.path().string()};
};

TEST_F(PadWindow, TheStripNamesThePadsButtonsUntilTheKeysAreUsed) {
  ASSERT_TRUE(play.menu(fraMODE, 0));
  ASSERT_TRUE(play.menu(fraSENA, 0));
  ASSERT_EQ(play.g().s.phase, phase::PickForce);
  EXPECT_EQ(play.g().ui.aids.device, InputDevice::Xbox);
  EXPECT_TRUE(play.w.strip().lines().join(QLatin1Char(10)).contains(QStringLiteral("Aで決め"))) << play.w.strip().lines().join(QLatin1Char(10)).toStdString();
  // A key: clicks and numbers again.
  QTest::keyClick(&play.w, Qt::Key_Right);
  EXPECT_EQ(play.g().ui.aids.device, InputDevice::Keys);
  EXPECT_TRUE(play.w.strip().lines().join(QLatin1Char(10)).contains(QStringLiteral("クリック"))) << play.w.strip().lines().join(QLatin1Char(10)).toStdString();
  // The pad again.
  play.tap(PadButton::Left);
  EXPECT_TRUE(play.w.strip().lines().join(QLatin1Char(10)).contains(QStringLiteral("Aで決め"))) << play.w.strip().lines().join(QLatin1Char(10)).toStdString();
}

TEST_F(PadWindow, StartOpensTheHandbookAndBackTheStandings) {
  play.tap(PadButton::Start);
  ASSERT_NE(play.w.help(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return play.w.help()->isVisible(); }));
  play.tap(PadButton::B);
  EXPECT_TRUE(RunUntil([&] { return play.w.help() == nullptr || !play.w.help()->isVisible(); }));
  play.tap(PadButton::Back);
  EXPECT_TRUE(RunUntil([&] { return play.game.standings().isVisible(); }));
  // B with nothing to take back in the game closes it, as Esc does.
  play.tap(PadButton::B);
  EXPECT_TRUE(RunUntil([&] { return !play.game.standings().isVisible(); }));
}

// From the title: a scenario, a hero, a level; the first turn's gold spent whole on
// soldiers in the hire dialog; an invasion fought to a conquest; and a save in slot 1.
bool PlayToASave(PadGame& p, std::string& where) {
  const auto step = [&](const char* name, bool done) {
    if (!done) {
      where = std::string(name) + " (phase " + std::to_string(p.g().s.phase) + ", frames";
      for (int f = 0; f < kFrameCount; ++f)
        if (p.g().ui.frame(static_cast<FrameId>(f)).visible) where += " " + std::to_string(f);
      where += p.g().ui.okVisible ? ", OK)" : ")";
    }
    return done;
  };
  if (!step("new game", p.menu(fraMODE, 0) && p.menu(fraSENA, 0) && p.pick(0) && p.menu(fraKAHI, 0) &&
                            p.menu(fraLV, 1) && p.toTheTurnsMenu()))
    return false;
  // 軍事, 徴兵: the hire dialog, 全部 and OK; the turn ends and the computers play theirs.
  if (!step("hire", p.menu(fraKUNI, 1) && p.menu(fraGUNZI, 1) && p.allAndOk(DialogId::HEI) && p.toTheTurnsMenu()))
    return false;
  // 軍事, 侵攻, its food agreed, an enemy neighbour picked and the invasion confirmed; the
  // battle is fought with 戦闘しろ. Should the country have no enemy beside it, its first
  // neighbour goes over to another force (in both games alike).
  GameState& s = p.g().s;
  const int own = s.current().owner;
  int target = -1;
  for (int n : BorderTable[static_cast<std::size_t>(s.currentCountry)])
    if (target < 0 && s.country(n).owner != own) target = n;
  if (target < 0) {
    target = BorderTable[static_cast<std::size_t>(s.currentCountry)][0];
    s.country(target).owner = own == 1 ? 2 : 1;
  }
  s.country(target).truceMonths = 0;
  // A handful of defenders: the battle ends in a conquest.
  s.country(target).soldiers = 10;
  if (!step("invasion", p.menu(fraKUNI, 1) && p.menu(fraGUNZI, 0) && p.menu(fraKAHI, 0) && p.pick(target) &&
                            p.toTheTurnsMenu()))
    return false;
  // 記録 in slot 1; the word that it was saved is answered too.
  if (!step("save", p.menu(fraKUNI, 4) && p.menu(fraFILE, 0))) return false;
  return step("saved", RunUntil([&] { return !p.slot(1).empty() && p.g().ui.frame(fraKUNI).visible; }));
}

TEST(PadGameTest, AWholeGameByThePadAloneSavesWhatTheKeysSave) {
  SaveFolder byKeys, byPad;
  std::string keysSave;
  {
    PadGame keys(Way::Keys, byKeys.path().string());
    std::string where;
    ASSERT_TRUE(PlayToASave(keys, where)) << "the keys' game stopped at " << where;
    keysSave = keys.slot(1);
    EXPECT_GT(keys.orders, 0) << "no battle was fought";
    EXPECT_TRUE(keys.seen.count(phase::Settlement) > 0) << "no country was conquered";
  }
  ASSERT_FALSE(keysSave.empty());
  {
    PadGame pad(Way::Pad, byPad.path().string());
    std::string where;
    ASSERT_TRUE(PlayToASave(pad, where)) << "the pad's game stopped at " << where;
    EXPECT_TRUE(pad.slot(1) == keysSave) << "the pad's save differs from the keys'";
    EXPECT_EQ(pad.g().ui.aids.device, InputDevice::Xbox);
  }
  {
    // A fresh start loads slot 1 by the pad (データロード, slot 1) and saves it again in 2.
    PadGame pad(Way::Pad, byPad.path().string());
    ASSERT_TRUE(pad.menu(fraMODE, 1) && pad.menu(fraFILE, 0));
    ASSERT_TRUE(pad.toTheTurnsMenu()) << "phase " << pad.g().s.phase;
    ASSERT_TRUE(pad.menu(fraKUNI, 4) && pad.menu(fraFILE, 1));
    ASSERT_TRUE(RunUntil([&] { return !pad.slot(2).empty(); }));
    EXPECT_TRUE(pad.slot(2) == keysSave) << "the loaded game saved again differs";
  }
}

}  // namespace
}  // namespace zolga::test
