// SPDX-License-Identifier: GPL-3.0-or-later
// What the strip tells of an invasion while its target is pointed at: the strikes as the
// first day will bring them, the target's order of that day weighed as the target will.
#include <gtest/gtest.h>

#include <string>

#include "rules/commands/UserTurnFixture.h"
#include "text/Format.h"

namespace zolga {
namespace {

using test::kEnemyNeighbour;

// The user's king strikes 60 + 40 = 100 a day at full strength; the target's king 20
// + 40 + 20r, 60 to 79, or halved under Defend, 30 to 39 against the attacker's 50. The
// target defends on day 1 while it has fewer than 10 × 100 soldiers.
struct Target {
  const char* what;
  int soldiers, targetSoldiers;
  std::string firstLine;
};

const Target kTargets[] = {
    {"the strike capped by the soldiers", 50, 5000,
     FormatPlain("%1$d番国へ侵攻すると　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d（毎日、全10日）", {4, 50, 60, 79})},
    {"a full strike", 3000, 5000,
     FormatPlain("%1$d番国へ侵攻すると　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d（毎日、全10日）", {4, 100, 60, 79})},
    // 1050 is fewer than the 11 × 100 a day 0 would count, but no fewer than day 1's 1000.
    {"between ten and eleven days' strikes, fighting", 3000, 1050,
     FormatPlain("%1$d番国へ侵攻すると　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d（毎日、全10日）", {4, 100, 60, 79})},
    {"ten days' strikes exactly, fighting", 3000, 1000,
     FormatPlain("%1$d番国へ侵攻すると　攻撃側の一撃%2$d　守備側の一撃%3$d～%4$d（毎日、全10日）", {4, 100, 60, 79})},
    {"fewer than ten days' strikes, defending", 3000, 999,
     FormatPlain("%1$d日目（全10日）　守備側は防衛：双方半減、守備側の一撃%3$d～%4$dが先、攻撃側%2$d",
                 {1, 50, 30, 39})},
};

struct InvasionAdvice : test::UserTurn {};

TEST_F(InvasionAdvice, TheTargetPointedAtTellsTheFirstDaysStrikes) {
  for (const Target& row : kTargets) {
    SCOPED_TRACE(row.what);
    SetUp();
    here().soldiers = row.soldiers;
    here().food = 2 * row.soldiers;
    here().training = 40;
    kingHere().combat = 60;
    kingHere().experience = 0;
    Country& target = country(kEnemyNeighbour);
    target.soldiers = row.targetSoldiers;
    g.s.hero(target.king).combat = 20;
    g.s.hero(target.king).experience = 0;
    Press(fraKUNI, 1);
    Press(fraGUNZI, 0);
    Yes();
    ASSERT_EQ(g.s.phase, phase::InvadePick);
    MapMouseMove(g, target.markerX + 4, target.markerY + 4);
    const std::string& advice = g.ui.aids.advice;
    EXPECT_EQ(advice.substr(0, advice.find('\n')), row.firstLine) << advice;
  }
}

}  // namespace
}  // namespace zolga
