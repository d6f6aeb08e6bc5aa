#include "commands/Domestic.h"

#include <utility>

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Ruler.h"
#include "model/Arithmetic.h"
#include "model/Borders.h"
#include "model/NumberText.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
constexpr int kNo = 1;
constexpr int kCancel = -1;

// Backing out of a command changes no figure.
void BackToMenu(Game& g) {
  g.s.phase = phase::Command;
  ShowDomesticMenu(g);
}

// Shown with OK; the phase left behind decides where OK leads.
void Tell(Game& g, const std::string& text) {
  ShowMessage(g, text);
  ShowOkButton(g);
}

void Finish(Game& g, const std::string& text) {
  ShowMessage(g, text);
  g.s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void Ask(Game& g, const std::string& text, int next) {
  ShowMessage(g, text);
  g.s.phase = next;
  ShowYesNoMenu(g);
}

std::string RiseText(const char* figure, int from, int to) {
  return figure + Num(from) + "％から" + Num(to) + "％にあがりました";
}

// Land development and city inspection: the same command on another figure.
struct Improvement {
  int Country::*figure;
  int Hero::*ability;
  long long (*cost)(const Country&);
  const char* risen;
};
constexpr Improvement kLandDevelopment{&Country::development, &Hero::politics, DevelopmentCost, "土地開発度が"};
constexpr Improvement kCityInspection{&Country::publicOrder, &Hero::leadership, InspectionCost, "治安度が"};

void Improve(Game& g, int value, const Improvement& how) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& c = s.current();
  const long long cost = how.cost(c);
  if (c.gold < cost) {
    s.phase = phase::Develop;  // its OK leads back to the domestic menu
    return Tell(g, "金が足りませぬぞ");
  }
  const int before = c.*how.figure;
  c.gold = static_cast<int>(c.gold - cost);
  ImproveFigure(s, s.currentCountry, how.figure, how.ability);
  Finish(g, RiseText(how.risen, before, c.*how.figure));
}

void PickDestination(Game& g, int t) {
  GameState& s = g.s;
  if (t < 0 || t >= kCountries) return;
  s.targetCountry = t;
  // A refusal keeps the pick's phase: OK asks for a destination again.
  if (s.country(t).owner != s.playerForce) return Tell(g, "そこは我が領国では有りませぬぞ");
  if (!bordersOf(s.currentCountry, t)) return Tell(g, "そこへの移動は不可能ですぞ");
  Ask(g,
      Num(s.currentCountry + 1) + "番国の国王" + s.hero(s.current().king).name + "と" + Num(t + 1) + "番国の国王" +
          s.hero(s.country(t).king).name + "を交換配置しますか？",
      phase::SwapKings);
}

void AnswerSwap(Game& g, int value) {
  g.s.order.swapKings = value == 0;
  g.s.phase = phase::TransportDialog;
  OpenTransportDialog(g);
}

void ChooseLoads(Game& g, int gold, int food, int soldiers) {
  if (gold == kCancel) return BackToMenu(g);
  GameState& s = g.s;
  s.order.moveGold = gold;
  s.order.moveFood = food;
  s.order.moveSoldiers = soldiers;
  std::string text;
  if (s.order.swapKings) {
    text = s.hero(s.current().king).name + "と" + s.hero(s.country(s.targetCountry).king).name + "の配置交換" + kCRLF +
           "ならびに";
  }
  text += "金　" + Num(s.order.moveGold) + "　食糧" + Num(s.order.moveFood) + kCRLF + "兵士" + Num(s.order.moveSoldiers) +
          "人の輸送を行いますか？";
  Ask(g, text, phase::TransportConfirm);
}

void Transport(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& from = s.current();
  Country& to = s.country(s.targetCountry);
  if (s.order.swapKings) std::swap(from.king, to.king);
  from.gold -= s.order.moveGold;
  to.gold = RaiseCapped(to.gold, s.order.moveGold, kCapGoldFood);
  from.food -= s.order.moveFood;
  to.food = RaiseCapped(to.food, s.order.moveFood, kCapGoldFood);
  from.soldiers -= s.order.moveSoldiers;
  to.training = BlendedTraining(to.soldiers, to.training, s.order.moveSoldiers, from.training);
  to.soldiers = RaiseCapped(to.soldiers, s.order.moveSoldiers, kCapSoldiers);
  Finish(g, "無事、命令どおりの輸送ができました");
}

void ChooseSale(Game& g, int food) {
  if (food == kCancel) return BackToMenu(g);
  GameState& s = g.s;
  s.order.saleFood = food;
  Ask(g, "食糧" + Num(s.order.saleFood) + "を　金" + Num(s.order.saleFood / kFoodPerGold) + "に換金してもよろしいですか？",
      phase::SaleConfirm);
}

void Sell(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& c = s.current();
  c.gold = RaiseCapped(c.gold, s.order.saleFood / kFoodPerGold, kCapGoldFood);
  c.food -= s.order.saleFood;
  // A sale does not end the turn: OK leads back to the domestic menu.
  s.phase = phase::Develop;
  Tell(g, "商人「毎度ありがとうございました」");
}
}  // namespace

void DomesticStep(Game& g, int value, int food, int soldiers) {
  switch (g.s.phase) {
    case phase::Develop: Improve(g, value, kLandDevelopment); break;
    case phase::Inspect: Improve(g, value, kCityInspection); break;
    case phase::TransportPick: PickDestination(g, value); break;
    case phase::SwapKings: AnswerSwap(g, value); break;
    case phase::TransportDialog: ChooseLoads(g, value, food, soldiers); break;
    case phase::TransportConfirm: Transport(g, value); break;
    case phase::SaleDialog: ChooseSale(g, value); break;
    case phase::SaleConfirm: Sell(g, value); break;
    default: break;
  }
}

}  // namespace zolga
