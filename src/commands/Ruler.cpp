#include "commands/Ruler.h"

#include "engine/Game.h"
#include "engine/PhaseMachine.h"
#include "engine/Phases.h"
#include "engine/TurnCycle.h"
#include "model/NumberText.h"

namespace zolga {

void PromptRuler(Game& g) {
  GameState& s = g.s;
  ShowOnlyMenu(g.ui, fraKUNI);
  const Country& c = s.current();
  ShowMessage(g, s.hero(s.playerForce + 1).name + "様、" + Num(s.currentCountry + 1) + "番国（国王" +
                     s.hero(c.king).name + "）にご命令を" + kCRLF + "金" + Num(c.gold) + "　食糧" + Num(c.food) +
                     kCRLF + "土地開発度" + Num(c.development) + "％　治安度" + Num(c.publicOrder) + "％" + kCRLF +
                     "兵士" + Num(c.soldiers) + "人　兵士訓練度" + Num(c.training) + "％");
}

void ShowDomesticMenu(Game& g) {
  ShowOnlyMenu(g.ui, fraSEIZI);
  ShowMessage(g, "やはり国の基盤を作る事が大切ですな");
}

void ShowMilitaryMenu(Game& g) {
  ShowOnlyMenu(g.ui, fraGUNZI);
  ShowMessage(g, "戦に勝つにはやはり軍備を整えませぬとな");
}

void OnStateCommand(Game& g, int index) {
  // The menu stays shown until the next tick; a second press must not end the next turn.
  if (g.s.phase != phase::Command) return;
  if (index == 3) AdvanceTurn(g);
}

// Placeholders until the commands land.
void OnDomesticCommand(Game&, int) {}
void OnMilitaryCommand(Game&, int) {}

}  // namespace zolga
