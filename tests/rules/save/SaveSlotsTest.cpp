// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "SlotsFixture.h"
#include "base/Primitives.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "save/SaveFormat.h"
#include "save/SaveSlots.h"
#include "save/SlotFiles.h"

namespace zolga {
namespace {

using test::ExpectSameSavedPart;
using test::ReadAll;
using test::SaveFolder;
using test::kSavedCountry;
using test::Slots;
using test::WriteAll;

TEST_F(Slots, SaveWritesTheSlotAndTheTurnGoesOn) {
  g.s.hero(9).experience = 321;
  country(3).truceMonths = 2;
  country(11).gold = 150000;  // above the cap, as a fallen leader's land may be
  Save(1);
  EXPECT_EQ(t.box.shown, std::vector<std::string>{"現在のゲームデータを記録しました"});
  EXPECT_EQ(ReadAll(folder.slot(1)), WriteSave(g.s));
  EXPECT_EQ(test::Listing(folder.path()), "Autosave.Dat Autosave.history SaveData2.Dat SaveData2.history")
      << "the turn's autosave and the slot, each with its history, no temporary file left";
  EXPECT_EQ(test::fs::status(folder.slot(1)).permissions(), test::fs::perms::owner_read | test::fs::perms::owner_write);
  EXPECT_FALSE(Shown(fraFILE));
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(message().rfind("ザンバル様、 7番国", 0), 0u);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(g.s.currentCountry, kSavedCountry);

  // The same slot again is overwritten without a question.
  here().gold = 1;
  KeyHandler(g, kKeyDigit1 + 4);
  KeyHandler(g, kKeyDigit1 + 1);
  EXPECT_EQ(t.box.shown.size(), 2u);
  EXPECT_EQ(ReadAll(folder.slot(1)), WriteSave(g.s));
}

TEST_F(Slots, SaveThenLoadInTheNextRunResumesAtTheStartOfThatTurn) {
  g.s.hero(9).experience = 321;
  here().truceMonths = 2;
  country(11).gold = 150000;
  Save(2);
  ASSERT_TRUE(test::fs::exists(folder.slot(2)));
  const GameState saved = g.s;

  Title next(folder);
  EXPECT_TRUE(next.g.ui.frame(fraFILE).visible);
  EXPECT_EQ(next.g.ui.lblMES.text, "ロードするファイルを選んでください");
  ClickButton(next.g, fraFILE, 2);
  EXPECT_TRUE(next.t.box.shown.empty());
  ExpectSameSavedPart(next.g.s, saved);
  EXPECT_EQ(next.g.s.phase, phase::NextTurn);
  EXPECT_EQ(next.g.ui.lblMES.text, "それではゲームのスタートです");
  // The chronicle opens with the load, without the title's prompts.
  ASSERT_EQ(next.g.chronicle.entries().size(), 1u);
  EXPECT_EQ(next.g.chronicle.entries().front().text, "それではゲームのスタートです");
  EXPECT_FALSE(next.g.ui.frame(fraFILE).visible);
  for (FrameId f : kMenuGroup) EXPECT_FALSE(next.g.ui.frame(f).visible);
  EXPECT_EQ(next.g.ui.lblYEAR.text, " 1560年");
  EXPECT_TRUE(next.g.ui.timWAIT);

  // Once the wait has run out the saved country's turn starts from its beginning.
  AutoTick(next.g);
  EXPECT_EQ(next.g.s.phase, phase::NextTurn);
  for (int i = 0; i < 2; ++i) {
    next.t.clock.tick();
    WaitTick(next.g);
  }
  AutoTick(next.g);
  EXPECT_EQ(next.g.s.phase, phase::Command);
  EXPECT_EQ(next.g.s.currentCountry, kSavedCountry);
  EXPECT_TRUE(next.g.ui.frame(fraKUNI).visible);
  EXPECT_EQ(next.g.s.country(kSavedCountry).truceMonths, 1);  // counted down once more
  EXPECT_EQ(next.g.s.country(11).gold, 150000);
}

TEST_F(Slots, CancellingEitherMenuTouchesNoFile) {
  Save(3);
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(t.box.shown.empty());
  EXPECT_EQ(test::Listing(folder.path()), "Autosave.Dat Autosave.history") << "the turn's autosave alone";

  Title next(folder);
  ClickButton(next.g, fraFILE, 3);
  EXPECT_EQ(next.g.s.phase, phase::Title);
  EXPECT_FALSE(next.g.ui.frame(fraFILE).visible);
  EXPECT_TRUE(next.g.ui.frame(fraMODE).visible);
  EXPECT_EQ(next.g.ui.lblMES.text, "モードを選択してください");
  EXPECT_TRUE(next.t.box.shown.empty());
}

// Whatever is wrong with a slot, the game stays at the title with the menu open and
// not one field changed, truce months and experience included.
TEST_F(Slots, AFailedLoadChangesNothing) {
  const std::string good = WriteSave(g.s);
  std::string thirtyNine = good.substr(0, good.rfind(" 0 \r\n"));
  std::string lateFault = good;
  lateFault.replace(lateFault.rfind(" 0 \r\n"), 5, " 99999 \r\n");  // experience wider than 16 bits
  std::string badOwner = good;
  badOwner.replace(badOwner.find("\r\n") + 2, 2, " 7");

  const std::string files[] = {"", thirtyNine, lateFault, badOwner};
  for (const std::string& file : files) {
    SCOPED_TRACE(file.size());
    if (!file.empty()) WriteAll(folder.slot(0), file);  // the empty case: no file at all

    test::ExpectRefusedLoad(folder.path().string());
    test::fs::remove(folder.slot(0));
  }
}

TEST_F(Slots, AHandWrittenSlotWithOddSpacingLoads) {
  std::string oneLine;
  for (char ch : WriteSave(g.s)) {
    if (ch == '\r') continue;
    oneLine += ch == '\n' ? std::string(" ,  ") : std::string(1, ch);
  }
  oneLine += "\r\nan extra line\r\n";
  WriteAll(folder.slot(0), oneLine);
  Title next(folder);
  KeyHandler(next.g, kKeyDigit1);
  EXPECT_TRUE(next.t.box.shown.empty());
  ExpectSameSavedPart(next.g.s, g.s);
  EXPECT_EQ(next.g.s.phase, phase::NextTurn);
}

TEST_F(Slots, AFailedWriteIsReportedAndKeepsTheOldSlot) {
  Save(0);
  const std::string old = ReadAll(folder.slot(0));
  ASSERT_FALSE(old.empty());
  here().gold = 777;

  // The disk is full: the written text never reaches it.
  {
    test::FullDisk full;
    Save(0);
  }
  EXPECT_EQ(t.box.shown.back(), "ゲームデータを記録できませんでした");
  EXPECT_EQ(ReadAll(folder.slot(0)), old);
  EXPECT_EQ(test::Listing(folder.path()), "Autosave.Dat Autosave.history SaveData1.Dat SaveData1.history");
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.s.phase, phase::Command);

  // Nothing may be created in the folder.
  if (!folder.MakeUnwritable()) GTEST_SKIP() << "this file system cannot refuse new files to this user";
  Save(0);
  EXPECT_EQ(t.box.shown.back(), "ゲームデータを記録できませんでした");
  EXPECT_EQ(ReadAll(folder.slot(0)), old);
  folder.MakeWritable();
  Save(0);
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
  EXPECT_NE(ReadAll(folder.slot(0)), old);
}

TEST_F(Slots, FileButtonsLoadOnlyAtTheTitle) {
  WriteAll(folder.slot(0), WriteSave(g.s));
  ShowFileMenu(g, FileMenuUse::Save);
  here().gold = 5;
  Press(fraFILE, 0);
  // In a turn the slot is written, not read.
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
  EXPECT_EQ(here().gold, 5);
  EXPECT_NE(ReadAll(folder.slot(0)).find("\r\n 0, 5, 15000,"), std::string::npos);
}

}  // namespace
}  // namespace zolga
