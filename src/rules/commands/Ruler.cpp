#include "commands/Ruler.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Info.h"
#include "flow/Calendar.h"
#include "model/Arithmetic.h"
#include "model/NumberText.h"
#include "save/SaveSlots.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
// A menu stays on screen until the next tick after its turn ended; presses that
// arrive then must not act on the next country.
bool InCommandPhase(const Game& g) { return g.s.phase == phase::Command; }

void AskTransportTarget(Game& g) {
  HideMenuGroup(g.ui);
  ShowMessage(g, std::string("どこへの輸送・移動ですか？") + kCRLF + "地図の中から該当する国を左クリックしてください" +
                     kCRLF + "（キャンセルは地図を右クリック）");
  g.s.phase = phase::TransportPick;
}
}  // namespace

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
  // A figure that can rise no further is not offered.
  const Country& c = g.s.current();
  std::vector<Button>& b = g.ui.frame(fraSEIZI).buttons;
  if (b.size() > 1) {
    b[0].enabled = c.development != kFullFigure;
    b[1].enabled = c.publicOrder != kFullFigure;
  }
  for (std::size_t i = 2; i < b.size(); ++i) b[i].enabled = true;
  ShowMessage(g, "やはり国の基盤を作る事が大切ですな");
}

void ShowMilitaryMenu(Game& g) {
  ShowOnlyMenu(g.ui, fraGUNZI);
  ShowMessage(g, "戦に勝つにはやはり軍備を整えませぬとな");
}

void OnStateCommand(Game& g, int index) {
  if (!InCommandPhase(g)) return;
  switch (index) {
    case 0: ShowDomesticMenu(g); break;
    case 1: ShowMilitaryMenu(g); break;
    case 2: AskInfoTarget(g); break;
    case 3: AdvanceTurn(g); break;
    case 4: ShowFileMenu(g, "セーブ"); break;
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
      ShowMessage(g, "土地開発を実行するには金" + Num(DevelopmentCost(c)) + "が必要ですが、土地開発しますか？" +
                         kCRLF + "現在　金" + Num(c.gold));
      s.phase = phase::Develop;
      ShowYesNoMenu(g);
      break;
    case 1:
      ShowMessage(g, "市街視察を実行するには金" + Num(InspectionCost(c)) + "が必要ですが、市街視察しますか？" +
                         kCRLF + "現在　金" + Num(c.gold));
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
      ShowMessage(g, "侵攻を実行するには食糧" + Num(InvasionFood(c)) + "が必要ですが、侵攻しますか？" + kCRLF +
                         "現在　食糧" + Num(c.food));
      s.phase = phase::InvadeFood;
      ShowYesNoMenu(g);
      break;
    case 1:
      s.phase = phase::HireDialog;
      OpenHireDialog(g);
      break;
    case 2:
      ShowMessage(g, "早速訓練を始めてよろしいでしょうか？");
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
