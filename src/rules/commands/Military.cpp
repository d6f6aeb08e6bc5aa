// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Military.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "commands/Outcomes.h"
#include "commands/Ruler.h"
#include "model/Arithmetic.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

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
  const FigureWork w = TrainingWork(s);
  DoWork(s, &Country::training, w);
  // TRANSLATORS: the training before (%1$d) and after (%2$d).
  ShowMessage(g, Message(Tr("訓練度が%1$d％から%2$d％にあがりました"), {w.before, w.after}));
  s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void ChooseHire(Game& g, int value) {
  if (value == kCancel) return BackToMenu(g);
  GameState& s = g.s;
  s.order.hireCount = value;
  // TRANSLATORS: %1$d soldiers are hired for %2$d gold.
  ShowPrompt(g, Message(TrN("兵士%1$d人を　金%2$dで雇ってもよろしいでしょうか？",
                            "兵士%1$d人を　金%2$dで雇ってもよろしいでしょうか？",
                            static_cast<unsigned long>(s.order.hireCount)),
                        {s.order.hireCount, static_cast<long long>(kHireCost) * s.order.hireCount}));
  s.phase = phase::HireConfirm;
  ShowYesNoMenu(g);
}

void Hire(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  Country& c = s.current();
  const Hiring h = HireOutcome(s, s.order.hireCount);
  const int before = c.training;
  c.gold = static_cast<int>(c.gold - h.cost);
  c.training = h.training;
  // The recruits come at training 30: the army's training falls above it, rises below it
  // and stays at it, and the message says which.
  const unsigned long n = static_cast<unsigned long>(s.order.hireCount);
  const char* said =
      // TRANSLATORS: %1$d soldiers were hired, the country has %2$d in all, and its training
      // fell to %3$d (%).
      h.training < before ? TrN("兵士%1$d人を新たに雇い合計%2$d人になりましたが、訓練度は%3$d％に下がりました",
                                "兵士%1$d人を新たに雇い合計%2$d人になりましたが、訓練度は%3$d％に下がりました", n)
      // TRANSLATORS: as above, but the training rose to %3$d (%).
      : h.training > before ? TrN("兵士%1$d人を新たに雇い合計%2$d人になり、訓練度は%3$d％に上がりました",
                                  "兵士%1$d人を新たに雇い合計%2$d人になり、訓練度は%3$d％に上がりました", n)
                            // TRANSLATORS: as above, and the training stays at %3$d (%).
                            : TrN("兵士%1$d人を新たに雇い合計%2$d人になり、訓練度は%3$d％のままです",
                                  "兵士%1$d人を新たに雇い合計%2$d人になり、訓練度は%3$d％のままです", n);
  ShowMessage(g, Message(said, {s.order.hireCount, h.soldiers, h.training}));
  c.soldiers = h.soldiers;
  s.phase = phase::ResultShown;
  ShowOkButton(g);
}

void AnswerFood(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  GameState& s = g.s;
  if (!InvasionSupplyOf(s).enough) {
    // The phase stays: OK leads back to the military menu.
    ShowPrompt(g, Tr("食糧が足りませぬぞ"));
    ShowOkButton(g);
    return;
  }
  HideMenuGroup(g.ui);
  ShowPrompt(g, Message(Tr("どこへの侵攻ですか？\n地図の中から該当する国を左クリックしてください\n"
                           "（キャンセルは地図を右クリック）")));
  s.phase = phase::InvadePick;
}

void PickTarget(Game& g, int t) {
  GameState& s = g.s;
  if (t < 0 || t >= kCountries) return;
  s.targetCountry = t;
  if (const char* why = InvasionRefusal(s, t)) {
    // The phase stays: OK asks for a target again, through the food test.
    ShowPrompt(g, why);
    ShowOkButton(g);
    return;
  }
  // TRANSLATORS: the king %1$s of the country whose turn it is asks before the invasion.
  ShowPrompt(g, Message(Tr("%1$s「では侵攻しますぞ！？」"), {HeroName(s, s.current().king)}));
  s.phase = phase::InvadeConfirm;
  ShowYesNoMenu(g);
}

void Invade(Game& g, int value) {
  if (value == kNo) return BackToMenu(g);
  Country& c = g.s.current();
  c.food = static_cast<int>(c.food - InvasionSupplyOf(g.s).food);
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
