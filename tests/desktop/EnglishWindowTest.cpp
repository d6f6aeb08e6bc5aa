// SPDX-License-Identifier: GPL-3.0-or-later
// The English game through the real window: the title, the ruler prompt and a battle's
// day prompt come out in English, with the figures as plain digits.
#include <QLabel>
#include <QListWidget>

#include "WindowFixture.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HandbookBrowser.h"
#include "dialogs/HandbookWindow.h"
#include "model/Names.h"

namespace zolga {
namespace {

using EnglishWindow = test::WindowFixture;

// Expected texts with figures are built as UTF-8 std::string; widgets return QString, so the two
// are compared as QString.
QString Shown(const std::string& text) { return QString::fromStdString(text); }

TEST_F(EnglishWindow, TitleRulerPromptAndBattleDaySpeakEnglish) {
  EXPECT_EQ(w.message().text(), QStringLiteral("Choose a mode"));
  EXPECT_EQ(w.frame(fraMODE).button(0).text(), QStringLiteral("New game"));
  EXPECT_EQ(w.ok().text(), QStringLiteral("OK"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Zolga"));
  EXPECT_EQ(game.chronicle().windowTitle(), QStringLiteral("Zolga — Chronicle"));

  StartNewGame();
  // The new game reaches the first turn by its timers, not within the click, so the prompt can
  // only be read after this wait.
  ASSERT_TRUE(WaitForPhase(phase::Command));
  // A reference to the live state, not a copy: the phase checks further down see what each click
  // has just changed.
  const GameState& s = g().s;
  const Country& home = s.country(0);
  // The figures come from the state, so only the wording and the layout are fixed here;
  // std::to_string gives bare digits, without padding or grouping. Lines end in "\n", as the
  // window shows them.
  EXPECT_EQ(w.message().text(),
            Shown("Lord Zambal, your orders for Country 1\nKing: Nameless  Gold " + std::to_string(home.gold) +
                  "  Food " + std::to_string(home.food) + "\nDevelopment " + std::to_string(home.development) +
                  "%  Public order " + std::to_string(home.publicOrder) + "%\nSoldiers " +
                  std::to_string(home.soldiers) + "  Training " + std::to_string(home.training) + "%"));
  EXPECT_EQ(w.year().text(), QStringLiteral("Year 1560"));
  EXPECT_EQ(w.month().text(), QStringLiteral("Month 4"));
  EXPECT_EQ(w.frame(fraKUNI).button(0).text(), QStringLiteral("Domestic"));
  // Countries are counted from 0 in the code and from 1 on screen, so marker 1 is "Country 2",
  // just as country(0) above is "Country 1".
  HoverMap(MarkerCentre(1));
  EXPECT_EQ(w.map().countryLabel().text(), QStringLiteral("Country 2"));

  PickCountry2ToInvade();
  // Each phase is asserted before the next click, since that click only means something in this
  // phase; a failure stops the test here.
  ASSERT_EQ(s.phase, phase::InvadeConfirm);
  ClickMenu(fraKAHI, 0);
  ASSERT_EQ(s.phase, phase::BattleDeclared);
  EXPECT_EQ(w.message().text(), QStringLiteral("Country 1, led by the Nameless General,\nis invading Country 2!"));
  Click(w.ok());
  ASSERT_EQ(s.phase, phase::AttackerOrder);
  // Country 1 attacks, so country(0) supplies the first soldiers figure and country(1) the
  // defender's king and soldiers.
  EXPECT_EQ(w.message().text(),
            Shown("< Day 1 >\nYour orders for the Nameless General\nAttacker: Nameless  Soldiers " +
                  std::to_string(s.country(0).soldiers) + "\nDefender: " + HeroName(s, s.country(1).king) +
                  "  Soldiers " + std::to_string(s.country(1).soldiers)));
  EXPECT_TRUE(FrameShown(fraIKUSA));
  EXPECT_EQ(w.frame(fraIKUSA).button(0).text(), QStringLiteral("Fight!"));
}

// The handbook follows the game's language: its English pages, contents and buttons.
TEST_F(EnglishWindow, TheHandbookOpensInEnglish) {
  Key(Qt::Key_F1);
  desktop::HandbookWindow* help = w.help();
  // Everything below dereferences this pointer, so a null one must end the test.
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->browser().source().toString(), QStringLiteral("qrc:/handbook/en/first-game.md"));
  // The address shows which language's page was chosen, the plain text that its content reached
  // the browser.
  EXPECT_TRUE(help->browser().toPlainText().startsWith(QStringLiteral("A first game")));
  EXPECT_EQ(help->contents().item(0)->text(), QStringLiteral("The Zolga Handbook"));
  EXPECT_EQ(help->closeButton().text(), QStringLiteral("Close"));
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Zolga — Handbook"));
}

}  // namespace
}  // namespace zolga
