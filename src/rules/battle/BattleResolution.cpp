// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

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
  // One draw a day, for the defender's strike.
  const BattleStrength k = StrengthOf(s);
  const Armies left = FoughtDay(k, ArmiesOf(s), order, DefenderStrike(k, order, g.io.random->next()));
  a.soldiers = left.attacker;
  d.soldiers = left.defender;

  if (a.soldiers == 0) {
    EndBattle(g, Routed);
  } else if (d.soldiers == 0) {
    EndBattle(g, Conquered);
  } else {
    s.battleDay += 1;
    if (s.battleDay > kLastBattleDay) {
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
