// SPDX-License-Identifier: GPL-3.0-or-later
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
// Each side may fight; only the attacker may retreat, only the defender defend.
void ShowOrderMenu(Game& g, bool attackingSide) {
  Frame& f = g.ui.frame(fraIKUSA);
  f.visible = true;
  f.buttons[static_cast<std::size_t>(Retreat)].enabled = attackingSide;
  f.buttons[static_cast<std::size_t>(Defend)].enabled = !attackingSide;
}

std::string DayPrompt(const GameState& s, int addressedKing) {
  const Country& a = s.country(s.currentCountry);
  const Country& d = s.country(s.targetCountry);
  // TRANSLATORS: a battle's day prompt: the day %1$d, the king %2$s who is to give an
  // order; the attacking king %3$s with his %4$d soldiers, the defending king %5$s with
  // his %6$d soldiers.
  return Message(
      Tr("＜%1$d日目＞\n%2$sに指示を与えてください\n攻撃側%3$s　兵士%4$d人\n守備側%5$s　兵士%6$d人"),
      {s.battleDay, HeroName(s, addressedKing), ShortHeroName(s, a.king), a.soldiers, ShortHeroName(s, d.king),
       d.soldiers});
}
}  // namespace

void AskAttackerOrder(Game& g) {
  GameState& s = g.s;
  s.phase = phase::AttackerOrder;
  if (UserOwns(s, s.currentCountry)) {
    ShowOrderMenu(g, true);
    ShowPrompt(g, DayPrompt(s, s.country(s.currentCountry).king));
    return;
  }
  ApplyAttackerOrder(g, ComputerAttackerOrder(s));
}

void ApplyAttackerOrder(Game& g, int order) {
  if (order == Retreat) {
    EndBattle(g, Withdrawn);
  } else {
    AskDefenderOrder(g);
  }
}

void AskDefenderOrder(Game& g) {
  GameState& s = g.s;
  s.phase = phase::DefenderOrder;
  if (UserOwns(s, s.targetCountry)) {
    ShowOrderMenu(g, false);
    ShowPrompt(g, DayPrompt(s, s.country(s.targetCountry).king));
    return;
  }
  ResolveBattleDay(g, ComputerDefenderOrder(s));
}

void BattleOrderClick(Game& g, int index) {
  g.ui.frame(fraIKUSA).visible = false;
  if (g.s.phase == phase::AttackerOrder) {
    ApplyAttackerOrder(g, index);
  } else if (g.s.phase == phase::DefenderOrder) {
    ResolveBattleDay(g, index);
  }
}

}  // namespace zolga
