// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "commands/Info.h"
#include "model/NumberText.h"
#include "rules/commands/UserTurnFixture.h"

namespace zolga {
namespace {

using test::kEnemyNeighbour;
using test::kHome;
using test::kOwnNeighbour;
using test::UserTurn;

const std::string CRLF = kCRLF;

// Follows the country lookup from the state menu through its map pick and pages back to phase
// Command. The two face probes show whose portraits stand beside the text at each step.
struct Info : UserTurn {
  // Has to start in phase Command with the state menu shown. Button 2 asks for a map pick, so the
  // click that follows is taken as the answer and the first page is up on return.
  void LookUp(int c) {
    Press(fraKUNI, 2);
    Pick(c);
  }
  // The colour of the face drawn at (x, y) of the map tells whose it is.
  std::uint32_t FaceAt(int x, int y) const { return g.ui.picMAIN.at(x + 10, y + 10); }
  // Samples the same inner offset as FaceAt, (10, 10), so the two colours match only when the
  // portrait is drawn unscaled from its own place in the sheet.
  std::uint32_t FaceOf(int hero) const {
    const Point o = faceOrigin(hero);
    return g.pics.faces.at(o.x + 10, o.y + 10);
  }
};

TEST_F(Info, PagesOfAForeignCountryUnderTruce) {
  Country& c = country(kEnemyNeighbour);
  c.truceMonths = 2;
  LookUp(kEnemyNeighbour);
  EXPECT_EQ(g.s.phase, phase::InfoPage1);
  EXPECT_EQ(g.s.targetCountry, kEnemyNeighbour);
  EXPECT_EQ(message(), " 4番国（国王ポルコフ）の情報" + CRLF + "金 1500　食糧 20000" + CRLF + "土地開発度 50％　治安度 60％" +
                           CRLF + "兵士 1800人　兵士訓練度 80％");
  EXPECT_TRUE(g.ui.okVisible);
  EXPECT_EQ(FaceAt(190, 160), FaceOf(4));  // the leader of force 3
  EXPECT_EQ(FaceAt(256, 160), FaceOf(6));  // its king

  Ok();
  EXPECT_EQ(g.s.phase, phase::InfoPage2);
  EXPECT_EQ(message(), "国王ポルコフの能力" + CRLF + "戦闘力 98　政治力 99　統率力 100" + CRLF + "経験値 0");
  EXPECT_EQ(FaceAt(256, 160), FaceOf(6));  // the faces stay through the later pages

  Ok();
  EXPECT_EQ(g.s.phase, phase::InfoPage3);
  EXPECT_EQ(message(), "あと 2ケ月は侵攻できません");

  Ok();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraKUNI));
  // Four katakana at three UTF-8 bytes each make the 12 bytes compared.
  EXPECT_EQ(message().substr(0, 12), "ザンバル");
  EXPECT_EQ(FaceAt(190, 160), FaceOf(1));
  EXPECT_EQ(FaceAt(256, 160), FaceOf(1));
  // Looking up a country only reads its truce; the months are not used up.
  EXPECT_EQ(c.truceMonths, 2);
}

TEST_F(Info, OwnCountriesUnderTruceAreNotInvaded) {
  for (int c : {kHome, kOwnNeighbour}) {
    SCOPED_TRACE(c);
    country(c).truceMonths = 1;
    // No fresh turn is needed between the two countries, since each lookup ends in phase Command
    // with the state menu back.
    LookUp(c);
    Ok();
    Ok();
    EXPECT_EQ(message(), "あと 1ケ月は侵攻されません");
    Ok();
    EXPECT_EQ(g.s.phase, phase::Command);
  }
}

TEST_F(Info, WithoutTruceTwoPagesAndTheTurnGoesOn) {
  LookUp(kOwnNeighbour);  // king ベルネク
  Ok();
  EXPECT_EQ(message(), "国王ベルネクの能力" + CRLF + "戦闘力 2　政治力 1　統率力 3" + CRLF + "経験値 0");
  Ok();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraKUNI));
  // Any command can still be given in the same turn.
  Press(fraKUNI, 1);
  EXPECT_TRUE(Shown(fraGUNZI));
  EXPECT_EQ(g.s.currentCountry, kHome);
}

TEST_F(Info, NamelessGeneralAndCancelledPick) {
  LookUp(0);
  // Searching backwards from position 0 can only match there, so this tests the start of the
  // message and leaves the figures after it open.
  EXPECT_EQ(message().rfind(" 1番国（国王無名将軍）の情報", 0), 0u);
  EXPECT_EQ(FaceAt(256, 160), FaceOf(0));
  Ok();
  Ok();
  // Counted after the first lookup has closed, so that only the cancelled pick can change it.
  const unsigned refreshes = g.ui.mapRefreshes;
  Press(fraKUNI, 2);
  RightClick();
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_TRUE(Shown(fraKUNI));
  EXPECT_EQ(g.ui.mapRefreshes, refreshes);  // the corner is not redrawn
}

TEST_F(Info, StepsOutsideItsPhasesDoNothing) {
  const std::string shown = message();
  InfoStep(g, kEnemyNeighbour);
  EXPECT_EQ(g.s.phase, phase::Command);
  EXPECT_EQ(message(), shown);
}

}  // namespace
}  // namespace zolga
