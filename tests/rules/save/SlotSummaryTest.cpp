// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/SlotSummary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "model/GameState.h"
#include "model/Scenarios.h"
#include "router/Input.h"
#include "router/OpenClose.h"
#include "save/SaveFormat.h"
#include "flow/StartUp.h"
#include "support/TestGame.h"
#include "SaveFolder.h"

namespace zolga {
namespace {

using test::SaveFolder;
using test::WriteAll;

// The file times are told in the local time; the tests read them in UTC.
struct SlotTooltips : ::testing::Test {
  SaveFolder folder;
  std::string oldTz;
  void SetUp() override {
    // The value is copied at once, since the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* tz = std::getenv("TZ")) oldTz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (oldTz.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", oldTz.c_str(), 1);
    }
    // The zone belongs to the whole process, so the C library must take up the restored value or
    // later tests would still run in UTC.
    tzset();
  }
  // Reads the file anew at each call, so a changed file time shows in the next tooltip.
  std::string Tooltip(int slot) { return SlotTooltip(ReadSlotSummary(folder.slot(slot).string())); }
};

TEST_F(SlotTooltips, AFullSlotTellsDateLeaderCountriesAndFileTime) {
  GameState s;
  SetUpScenario(s, 1);  // September 1568; force 2 holds countries 14, 16, 18, 19 and 20
  s.playerForce = 2;
  WriteAll(folder.slot(1), WriteSave(s));
  // Every part of the file time in two digits, from one digit and from two.
  struct Written {
    // Seconds since 1970 in UTC.
    long long utc;
    const char* shown;
  };
  for (const Written& w : {Written{1767323045, "2026年01月02日 03:04"},   // 2026-01-02 03:04:05
                           Written{1767607810, "2026年01月05日 10:10"},   // 2026-01-05 10:10:10
                           Written{1798761599, "2026年12月31日 23:59"}}) {  // 2026-12-31 23:59:59
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is set.
    const auto when = std::chrono::sys_seconds{std::chrono::seconds{w.utc}};
    // Only the file's time changes from round to round. The seconds are dropped, not rounded:
    // 23:59:59 is shown as 23:59.
    std::filesystem::last_write_time(folder.slot(1), std::chrono::file_clock::from_sys(when));
    EXPECT_EQ(Tooltip(1), std::string("1568年9月\nガルディンの勢力　5か国\n記録　") + w.shown);
  }
}

// No file at all is an empty slot. A file of no bytes is not, as the next test shows with slot 2.
TEST_F(SlotTooltips, AnEmptySlotSaysSo) { EXPECT_EQ(Tooltip(0), "空き"); }

TEST_F(SlotTooltips, ADamagedSlotSaysItCannotBeRead) {
  GameState s;
  SetUpScenario(s, 0);
  std::string text = WriteSave(s);
  text.resize(text.size() / 2);  // cut off half-way through
  WriteAll(folder.slot(0), text);
  WriteAll(folder.slot(2), "");
  // A folder in the slot's place exists but cannot be loaded, so it must not be told as empty.
  std::filesystem::create_directory(folder.slot(1));
  for (int slot : {0, 1, 2}) EXPECT_EQ(Tooltip(slot), "このファイルは読み込めません") << slot;
}

// Through a link any file could pass for the player's own game.
TEST_F(SlotTooltips, ALinkIsNoSlotNorAnAutosaveToContinueEvenToAGoodSave) {
  GameState s;
  SetUpScenario(s, 0);
  WriteAll(folder.path() / "elsewhere.Dat", WriteSave(s));
  std::filesystem::create_symlink(folder.path() / "elsewhere.Dat", folder.slot(0));
  // This link's target does not exist. The slot must still be told as unreadable and not as empty,
  // which following the link would suggest.
  std::filesystem::create_symlink(folder.path() / "nowhere.Dat", folder.slot(1));
  std::filesystem::create_symlink(folder.path() / "elsewhere.Dat", folder.autosave());
  for (int slot : {0, 1}) EXPECT_EQ(Tooltip(slot), "このファイルは読み込めません") << slot;
  test::TestGame t;
  // The folder must be set before LoadEvent, which decides whether the continue button is offered.
  t.platform.saves = folder.path().string();
  LoadEvent(t.g);
  EXPECT_EQ(t.g.ui.lblMES.text, "モードを選択してください");
  EXPECT_FALSE(t.g.ui.frame(fraMODE).buttons[kContinueButton].visible);
}

TEST_F(SlotTooltips, TheLoadMenuHintsWhatEachSlotHolds) {
  GameState s;
  SetUpScenario(s, 0);
  s.playerForce = 1;
  WriteAll(folder.slot(1), WriteSave(s));
  WriteAll(folder.slot(2), "garbage");
  test::TestGame t;
  t.platform.saves = folder.path().string();
  FormLoad(t.g);
  // The title's second button opens the load menu, whose hints are checked below.
  ClickButton(t.g, fraMODE, 1);
  const Frame& menu = t.g.ui.frame(fraFILE);
  ASSERT_TRUE(menu.visible);
  EXPECT_EQ(menu.buttons[0].hint, "空き");
  // The file was written just now, so its time is unknown. rfind from position 0 compares only the
  // beginning, up to where the time starts.
  EXPECT_EQ(menu.buttons[1].hint.rfind("1560年4月\nロクセイの勢力　7か国\n記録　", 0), 0u) << menu.buttons[1].hint;
  EXPECT_EQ(menu.buttons[2].hint, "このファイルは読み込めません");
  EXPECT_EQ(menu.buttons[3].hint, "") << "キャンセル holds nothing";
  // The hint does not replace the caption, which still names the slot.
  EXPECT_EQ(menu.buttons[1].caption, "ファイル２");
}

}  // namespace
}  // namespace zolga
