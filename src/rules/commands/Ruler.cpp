// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Ruler.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Info.h"
#include "flow/Calendar.h"
#include "model/Arithmetic.h"
#include "model/Names.h"
#include "save/SaveSlots.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
// A menu stays on screen until the next tick after its turn ended; presses that
// arrive then must not act on the next country.
bool InCommandPhase(const Game& g) { return g.s.phase == phase::Command; }

void AskTransportTarget(Game& g) {
  HideMenuGroup(g.ui);
  ShowPrompt(g, Message(Tr("どこへの輸送・移動ですか？\n地図の中から該当する国を左クリックしてください\n"
                           "（キャンセルは地図を右クリック）")));
  g.s.phase = phase::TransportPick;
}
}  // namespace

void PromptRuler(Game& g) {
  GameState& s = g.s;
  ShowOnlyMenu(g.ui, fraKUNI);
  const Country& c = s.current();
  // TRANSLATORS: the ruler prompt: %1$s is the player's leader, %2$d the country whose
  // turn it is and %3$s its king; then its gold, food, development (%), public order (%),
  // soldiers and training (%).
  ShowPrompt(g, Message(Tr("%1$s様、%2$d番国（国王%3$s）にご命令を\n金%4$d　食糧%5$d\n"
                           "土地開発度%6$d％　治安度%7$d％\n兵士%8$d人　兵士訓練度%9$d％"),
                        {HeroName(s, s.playerForce + 1), s.currentCountry + 1, ShortHeroName(s, c.king), c.gold, c.food,
                         c.development, c.publicOrder, c.soldiers, c.training}));
}

void ShowDomesticMenu(Game& g) {
  ShowOnlyMenu(g.ui, fraSEIZI);
  // A figure that can rise no further is not offered.
  const Country& c = g.s.current();
  std::vector<Button>& b = g.ui.frame(fraSEIZI).buttons;
  if (b.size() > 1) {
    b[0].enabled = c.development != kFullFigure;
    b[1].enabled = c.publicOrder != kFullFigure;
  }
  for (std::size_t i = 2; i < b.size(); ++i) b[i].enabled = true;
  ShowPrompt(g, Tr("やはり国の基盤を作る事が大切ですな"));
}

void ShowMilitaryMenu(Game& g) {
  ShowOnlyMenu(g.ui, fraGUNZI);
  ShowPrompt(g, Tr("戦に勝つにはやはり軍備を整えませぬとな"));
}

void OnStateCommand(Game& g, int index) {
  if (!InCommandPhase(g)) return;
  switch (index) {
    case 0: ShowDomesticMenu(g); break;
    case 1: ShowMilitaryMenu(g); break;
    case 2: AskInfoTarget(g); break;
    case 3: AdvanceTurn(g); break;
    case 4: ShowFileMenu(g, FileMenuUse::Save); break;
    default: break;
  }
}

void OnDomesticCommand(Game& g, int index) {
  GameState& s = g.s;
  // OK after a refused destination asks for it again from the pick's own phase.
  if (index == 2 && s.phase == phase::TransportPick) {
    AskTransportTarget(g);
    return;
  }
  if (!InCommandPhase(g)) return;
  const Country& c = s.current();
  switch (index) {
    case 0:
      // TRANSLATORS: %1$d is the cost in gold, %2$d the gold the country has.
      ShowPrompt(g, Message(Tr("土地開発を実行するには金%1$dが必要ですが、土地開発しますか？\n現在　金%2$d"),
                            {DevelopmentCost(c), c.gold}));
      s.phase = phase::Develop;
      ShowYesNoMenu(g);
      break;
    case 1:
      // TRANSLATORS: %1$d is the cost in gold, %2$d the gold the country has.
      ShowPrompt(g, Message(Tr("市街視察を実行するには金%1$dが必要ですが、市街視察しますか？\n現在　金%2$d"),
                            {InspectionCost(c), c.gold}));
      s.phase = phase::Inspect;
      ShowYesNoMenu(g);
      break;
    case 2:
      AskTransportTarget(g);
      break;
    case 3:
      s.phase = phase::SaleDialog;
      OpenSaleDialog(g);
      break;
    case 4:
      PromptRuler(g);
      break;
    default:
      break;
  }
}

void OnMilitaryCommand(Game& g, int index) {
  if (!InCommandPhase(g)) return;
  GameState& s = g.s;
  const Country& c = s.current();
  switch (index) {
    case 0:
      // TRANSLATORS: %1$d is the food the invasion needs, %2$d the food the country has.
      ShowPrompt(g, Message(Tr("侵攻を実行するには食糧%1$dが必要ですが、侵攻しますか？\n現在　食糧%2$d"),
                            {InvasionFood(c), c.food}));
      s.phase = phase::InvadeFood;
      ShowYesNoMenu(g);
      break;
    case 1:
      s.phase = phase::HireDialog;
      OpenHireDialog(g);
      break;
    case 2:
      ShowPrompt(g, Tr("早速訓練を始めてよろしいでしょうか？"));
      s.phase = phase::Train;
      ShowYesNoMenu(g);
      break;
    case 3:
      PromptRuler(g);
      break;
    default:
      break;
  }
}

}  // namespace zolga
