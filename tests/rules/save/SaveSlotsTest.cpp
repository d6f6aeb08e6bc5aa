#include <gtest/gtest.h>

#include <string>

#include "SaveFolder.h"
#include "base/Primitives.h"
#include "router/Input.h"
#include "router/PhaseMachine.h"
#include "rules/commands/UserTurnFixture.h"
#include "save/SaveFormat.h"
#include "save/SaveSlots.h"
#include "save/SlotFiles.h"

namespace zolga {
namespace {

using test::ReadAll;
using test::SaveFolder;
using test::WriteAll;

constexpr int kSavedCountry = 6;  // "7番国", king ドラグノ (hero 9)

// A user's turn whose program folder is a fresh folder for the slots.
struct Slots : test::UserTurn {
  SaveFolder folder;
  void SetUp() override {
    t.platform.folder = folder.path().string();
    StartTurnOf(kSavedCountry);
    ASSERT_EQ(g.s.appDir, folder.appDir());
  }
  void Save(int slot) {
    Press(fraKUNI, 4);
    Press(fraFILE, slot);
  }
  // A second run of the program at its title, opening the load menu.
  struct Title {
    test::TestGame t;
    Game& g = t.g;
    explicit Title(const SaveFolder& f) {
      t.platform.folder = f.path().string();
      FormLoad(g);
      ClickButton(g, fraMODE, 1);
    }
  };
};

void ExpectSameSavedPart(const GameState& a, const GameState& b) {
  EXPECT_EQ(a.playerForce, b.playerForce);
  EXPECT_EQ(a.year, b.year);
  EXPECT_EQ(a.month, b.month);
  EXPECT_EQ(a.currentCountry, b.currentCountry);
  EXPECT_EQ(a.aiLevel, b.aiLevel);
  for (int i = 0; i < kCountries; ++i) {
    SCOPED_TRACE(i);
    const Country &x = a.country(i), &y = b.country(i);
    EXPECT_EQ(x.owner, y.owner);
    EXPECT_EQ(x.gold, y.gold);
    EXPECT_EQ(x.food, y.food);
    EXPECT_EQ(x.development, y.development);
    EXPECT_EQ(x.publicOrder, y.publicOrder);
    EXPECT_EQ(x.soldiers, y.soldiers);
    EXPECT_EQ(x.training, y.training);
    EXPECT_EQ(x.king, y.king);
    EXPECT_EQ(x.truceMonths, y.truceMonths);
  }
  for (int h = 0; h < kSavedHeroes; ++h) EXPECT_EQ(a.hero(h).experience, b.hero(h).experience) << h;
}

TEST_F(Slots, SaveWritesTheSlotAndTheTurnGoesOn) {
  g.s.hero(9).experience = 321;
  country(3).truceMonths = 2;
  country(11).gold = 150000;  // above the cap, as a fallen leader's land may be
  Save(1);
  EXPECT_EQ(t.box.shown, std::vector<std::string>{"現在のゲームデータを記録しました"});
  EXPECT_EQ(ReadAll(folder.slot(1)), WriteSave(g.s));
  EXPECT_FALSE(test::fs::exists(folder.slot(0)));
  EXPECT_FALSE(test::fs::exists(TempSlotPath(folder.slot(1).string())));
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
  EXPECT_TRUE(test::fs::is_empty(folder.path()));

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

    Title next(folder);
    next.g.s.country(2).truceMonths = 3;
    next.g.s.hero(5).experience = 44;
    next.g.s.year = 0;
    const GameState before = next.g.s;
    ClickButton(next.g, fraFILE, 0);
    EXPECT_EQ(next.t.box.shown, std::vector<std::string>{"ファイルが見つかりません"});
    ExpectSameSavedPart(next.g.s, before);
    EXPECT_EQ(next.g.s.phase, phase::Title);
    EXPECT_TRUE(next.g.ui.frame(fraFILE).visible);
    EXPECT_FALSE(next.g.ui.timWAIT);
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
  const test::fs::path temp = TempSlotPath(folder.slot(0).string());
  test::fs::create_symlink("/dev/full", temp);
  Save(0);
  EXPECT_EQ(t.box.shown.back(), "ゲームデータを記録できませんでした");
  EXPECT_EQ(ReadAll(folder.slot(0)), old);
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.s.phase, phase::Command);
  test::fs::remove(temp);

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
  ShowFileMenu(g, "セーブ");
  here().gold = 5;
  Press(fraFILE, 0);
  // In a turn the slot is written, not read.
  EXPECT_EQ(t.box.shown.back(), "現在のゲームデータを記録しました");
  EXPECT_EQ(here().gold, 5);
  EXPECT_NE(ReadAll(folder.slot(0)).find("\r\n 0, 5, 15000,"), std::string::npos);
}

}  // namespace
}  // namespace zolga
