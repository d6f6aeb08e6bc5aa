// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Domestic.h"

#include <utility>

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Outcomes.h"
#include "commands/Ruler.h"
#include "model/Arithmetic.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"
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

// Shown with OK; the phase left behind decides where OK leads. A refusal: nothing
// happened, and the chronicle leaves it out.
void Tell(Game& g, const std::string& text) {
  ShowPrompt(g, text);
  ShowOkButton(g);
}

void Finish(Game& g, const std::string& text) {
  ShowMessage(g, text);
  g.s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void Ask(Game& g, const std::string& text, int next) {
  ShowPrompt(g, text);
  g.s.phase = next;
  ShowYesNoMenu(g);
}

// Land development and city inspection: the same command on another figure.
struct Improvement {
  int Country::*figure;
  FigureWork (*work)(const GameState&);
  const char* risen;  // the message: the figure before (%1$d) and after (%2$d)
};
constexpr Improvement kLandDevelopment{&Country::development, DevelopmentWork,
                                       N_("土地開発度が%1$d％から%2$d％にあがりました")};
constexpr Improvement kCityInspection{&Country::publicOrder, InspectionWork,
                                      N_("治安度が%1$d％から%2$d％にあがりました")};

void Improve(Game& g, int value, const Improvement& how) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  const FigureWork w = how.work(s);
  if (!w.affordable) {
    s.phase = phase::Develop;  // its OK leads back to the domestic menu
    return Tell(g, Tr("金が足りませぬぞ"));
  }
  DoWork(s, how.figure, w);
  Finish(g, Message(Tr(how.risen), {w.before, w.after}));
}

void PickDestination(Game& g, int t) {
  GameState& s = g.s;
  if (t < 0 || t >= kCountries) return;
  s.targetCountry = t;
  // A refusal keeps the pick's phase: OK asks for a destination again.
  if (const char* why = TransportRefusal(s, t)) return Tell(g, why);
  // TRANSLATORS: %1$d is the country whose turn it is and %2$s its king, %3$d the
  // destination and %4$s its king.
  Ask(g,
      Message(Tr("%1$d番国の国王%2$sと%3$d番国の国王%4$sを交換配置しますか？"),
              {s.currentCountry + 1, HeroName(s, s.current().king), t + 1, HeroName(s, s.country(t).king)}),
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
  const auto count = static_cast<unsigned long>(s.order.moveSoldiers);
  if (s.order.swapKings) {
    // TRANSLATORS: the two kings %1$s and %2$s change places, and %3$d gold, %4$d food and
    // %5$d soldiers go to the destination.
    const char* ask = TrN("%1$sと%2$sの配置交換\nならびに金　%3$d　食糧%4$d\n兵士%5$d人の輸送を行いますか？",
                          "%1$sと%2$sの配置交換\nならびに金　%3$d　食糧%4$d\n兵士%5$d人の輸送を行いますか？", count);
    return Ask(g,
               Message(ask, {HeroName(s, s.current().king), HeroName(s, s.country(s.targetCountry).king),
                             s.order.moveGold, s.order.moveFood, s.order.moveSoldiers}),
               phase::TransportConfirm);
  }
  // TRANSLATORS: %1$d gold, %2$d food and %3$d soldiers go to the destination.
  const char* ask = TrN("金　%1$d　食糧%2$d\n兵士%3$d人の輸送を行いますか？",
                        "金　%1$d　食糧%2$d\n兵士%3$d人の輸送を行いますか？", count);
  Ask(g, Message(ask, {s.order.moveGold, s.order.moveFood, s.order.moveSoldiers}), phase::TransportConfirm);
}

void Transport(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  const PendingOrder& o = s.order;
  const Delivery arrived = TransportOutcome(s, s.targetCountry, o.moveGold, o.moveFood, o.moveSoldiers);
  Country& from = s.current();
  Country& to = s.country(s.targetCountry);
  if (o.swapKings) std::swap(from.king, to.king);
  from.gold -= o.moveGold;
  from.food -= o.moveFood;
  from.soldiers -= o.moveSoldiers;
  to.gold = arrived.gold;
  to.food = arrived.food;
  to.soldiers = arrived.soldiers;
  to.training = arrived.training;
  Finish(g, Tr("無事、命令どおりの輸送ができました"));
}

void ChooseSale(Game& g, int food) {
  if (food == kCancel) return BackToMenu(g);
  GameState& s = g.s;
  s.order.saleFood = food;
  // TRANSLATORS: %1$d food is sold for %2$d gold.
  Ask(g,
      Message(Tr("食糧%1$dを　金%2$dに換金してもよろしいですか？"),
              {s.order.saleFood, s.order.saleFood / kFoodPerGold}),
      phase::SaleConfirm);
}

void Sell(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  const Sale sale = SaleOutcome(s, s.order.saleFood);
  s.current().gold = sale.gold;
  s.current().food = sale.food;
  // A sale does not end the turn: OK leads back to the domestic menu.
  s.phase = phase::Develop;
  ShowMessage(g, Tr("商人「毎度ありがとうございました」"));
  ShowOkButton(g);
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
