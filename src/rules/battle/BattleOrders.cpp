#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "battle/BattleRules.h"
#include "model/NumberText.h"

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
  return "＜" + Num(s.battleDay) + "日目＞" + kCRLF +                                        //
         s.hero(addressedKing).name + "に指示を与えてください" + kCRLF +                    //
         "攻撃側" + s.hero(a.king).name + "　兵士" + Num(a.soldiers) + "人" + kCRLF +  //
         "守備側" + s.hero(d.king).name + "　兵士" + Num(d.soldiers) + "人";
}
}  // namespace

void AskAttackerOrder(Game& g) {
  GameState& s = g.s;
  s.phase = phase::AttackerOrder;
  if (UserOwns(s, s.currentCountry)) {
    ShowOrderMenu(g, true);
    ShowMessage(g, DayPrompt(s, s.country(s.currentCountry).king));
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
    ShowMessage(g, DayPrompt(s, s.country(s.targetCountry).king));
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
