// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "battle/BattleRules.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
constexpr int kLastDay = 10;
constexpr int kBattleExperience = 2;

int Floor(double x) { return static_cast<int>(std::floor(x)); }

// What is left after a loss; a remnant below one soldier is none.
int AfterLoss(int soldiers, int loss) {
  const int left = soldiers - loss;
  return left < 1 ? 0 : left;
}

struct OutcomeRow {
  const char* message;  // %1$s is the king named
  bool namesAttacker;   // else the defending king is named
  int phaseWithUser;
  int phaseWithoutUser;
};

// Indexed by BattleOutcome.
constexpr std::array<OutcomeRow, 4> kOutcomes = {{
    // TRANSLATORS: the end of a battle; %1$s is the attacking king.
    {N_("攻撃側の%1$sは撤退しました"), true, phase::ResultShown, phase::TurnOver},
    // TRANSLATORS: the end of a battle; %1$s is the attacking king.
    {N_("攻撃側の%1$sは兵士を失い、撤退しました"), true, phase::ResultShown, phase::TurnOver},
    // TRANSLATORS: the end of a battle; %1$s is the defending king.
    {N_("守備側の%1$sは討ち取られ、国は攻撃側に奪われました"), false, phase::Settlement, phase::Settlement},
    // TRANSLATORS: the end of a battle after ten days; %1$s is the attacking king.
    {N_("戦が長引いたため、攻撃側の%1$sは撤退しました"), true, phase::ResultShown, phase::TurnOver},
}};
}  // namespace

void ResolveBattleDay(Game& g, int order) {
  GameState& s = g.s;
  Country& a = s.country(s.currentCountry);
  Country& d = s.country(s.targetCountry);
  // Only the attacking country's training counts, on both sides.
  const int t = a.training;
  if (order == Defend) {
    // The defender strikes first and both strikes are halved.
    const double r = g.io.random->next();
    a.soldiers = AfterLoss(a.soldiers, Floor((Power(s, d.king) + t + 20 * r) / 2));
    d.soldiers = AfterLoss(d.soldiers, std::min(Floor((Power(s, a.king) + t) / 2), a.soldiers));
  } else {
    // The attacker can strike no harder than it has soldiers; the defender strikes in full,
    // even with its last man or after being wiped out.
    d.soldiers = AfterLoss(d.soldiers, std::min(AttackerFullStrike(s), a.soldiers));
    const double r = g.io.random->next();
    a.soldiers = AfterLoss(a.soldiers, Floor(Power(s, d.king) + t + 20 * r));
  }

  if (a.soldiers == 0) {
    EndBattle(g, Routed);
  } else if (d.soldiers == 0) {
    EndBattle(g, Conquered);
  } else {
    s.battleDay += 1;
    if (s.battleDay > kLastDay) {
      EndBattle(g, Stalemate);
    } else {
      AskAttackerOrder(g);
    }
  }
}

void EndBattle(Game& g, BattleOutcome outcome) {
  GameState& s = g.s;
  const int kA = s.country(s.currentCountry).king;
  const int kD = s.country(s.targetCountry).king;
  g.ui.lblMAPNO.visible = true;
  RaiseExperience(s, kA, kBattleExperience);
  RaiseExperience(s, kD, kBattleExperience);
  const OutcomeRow& row = kOutcomes[static_cast<std::size_t>(outcome)];
  ShowMessage(g, Message(Tr(row.message), {HeroName(s, row.namesAttacker ? kA : kD)}));
  if (UserTakesPart(s)) {
    s.phase = row.phaseWithUser;
    ShowOkButton(g);
  } else {
    s.phase = row.phaseWithoutUser;
    g.wait.seconds = 1;
    StartWait(g);
  }
}

}  // namespace zolga
