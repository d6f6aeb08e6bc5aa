#include "commands/Military.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "commands/Ruler.h"
#include "model/Arithmetic.h"
#include "model/Borders.h"
#include "model/NumberText.h"

namespace zolga {

namespace {
constexpr int kNo = 1;
constexpr int kCancel = -1;

void BackToMenu(Game& g) {
  g.s.phase = phase::Command;
  ShowMilitaryMenu(g);
}

void Train(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& c = s.current();
  const int before = c.training;
  ImproveFigure(s, s.currentCountry, &Country::training, &Hero::combat);
  ShowMessage(g, "訓練度が" + Num(before) + "％から" + Num(c.training) + "％にあがりました");
  s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void ChooseHire(Game& g, int value) {
  if (value == kCancel) return BackToMenu(g);
  GameState& s = g.s;
  s.order.hireCount = value;
  ShowMessage(g, "兵士" + Num(s.order.hireCount) + "人を　金" + Num(static_cast<long long>(kHireCost) * s.order.hireCount) +
                     "で雇ってもよろしいでしょうか？");
  s.phase = phase::HireConfirm;
  ShowYesNoMenu(g);
}

void Hire(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& c = s.current();
  // The training is mixed over every recruit, even those the cap then turns away.
  EnlistRecruits(c, s.order.hireCount);
  const int total = RaiseCapped(c.soldiers, s.order.hireCount, kCapSoldiers);
  ShowMessage(g, "兵士" + Num(s.order.hireCount) + "人を新たに雇い合計" + Num(total) + "人になりましたが、訓練度は" +
                     Num(c.training) + "％に下がりました");
  c.soldiers = total;
  s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void AnswerFood(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  if (s.current().food < InvasionFood(s.current())) {
    // The phase stays: OK leads back to the military menu.
    ShowMessage(g, "食糧が足りませぬぞ");
    ShowOkButton(g);
    return;
  }
  HideMenuGroup(g.ui);
  ShowMessage(g, std::string("どこへの侵攻ですか？") + kCRLF + "地図の中から該当する国を左クリックしてください" + kCRLF +
                     "（キャンセルは地図を右クリック）");
  s.phase = phase::InvadePick;
}

// Why a country may not be invaded now, or nothing when it may.
const char* Refusal(const GameState& s, int t) {
  const Country& target = s.country(t);
  if (target.owner == s.playerForce) return "そこは我が領国ですぞ";
  if (!bordersOf(s.currentCountry, t)) return "そこへの侵攻は不可能ですぞ";
  if (target.truceMonths >= 1) return "そこはつい先日戦があったばかりで危険な状態のため、戦は仕掛けられませぬ";
  return nullptr;
}

void PickTarget(Game& g, int t) {
  GameState& s = g.s;
  if (t < 0 || t >= kCountries) return;
  s.targetCountry = t;
  if (const char* why = Refusal(s, t)) {
    // The phase stays: OK asks for a target again, through the food test.
    ShowMessage(g, why);
    ShowOkButton(g);
    return;
  }
  ShowMessage(g, s.hero(s.current().king).name + "「では侵攻しますぞ！？」");
  s.phase = phase::InvadeConfirm;
  ShowYesNoMenu(g);
}

void Invade(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  Country& c = g.s.current();
  c.food = static_cast<int>(c.food - InvasionFood(c));
  StartBattle(g);
}
}  // namespace

void MilitaryStep(Game& g, int value) {
  switch (g.s.phase) {
    case phase::Train: Train(g, value); break;
    case phase::HireDialog: ChooseHire(g, value); break;
    case phase::HireConfirm: Hire(g, value); break;
    case phase::InvadeFood: AnswerFood(g, value); break;
    case phase::InvadePick: PickTarget(g, value); break;
    case phase::InvadeConfirm: Invade(g, value); break;
    default: break;
  }
}

}  // namespace zolga
