// SPDX-License-Identifier: GPL-3.0-or-later
// Words the adviser strip anew only when something it tells has changed: a game waiting
// for the player, or a mouse moving over nothing new, costs a comparison.
#include "advice/Advice.h"
#include "base/Game.h"
#include "router/Input.h"
#include "router/MapFocus.h"

namespace zolga {

namespace {
// Everything the strip's words depend on.
std::vector<long long> AdviceInputs(const Game& g) {
  const GameState& s = g.s;
  const Display& ui = g.ui;
  std::vector<long long> in = {s.phase,
                               s.currentCountry,
                               s.targetCountry,
                               s.battleDay,
                               s.pickedCountry,
                               s.proposedForce,
                               s.playerForce,
                               s.aiLevel,
                               s.year,
                               s.month,
                               ui.aids.pointedFrame,
                               ui.aids.pointedButton,
                               static_cast<long long>(ui.aids.device),
                               g.typed.digit,
                               g.typed.phase,
                               g.typed.unknown,
                               ui.okVisible,
                               ui.lblMAPNO.text.empty(),
                               s.order.hireCount,
                               s.order.saleFood,
                               s.order.swapKings,
                               s.order.moveGold,
                               s.order.moveFood,
                               s.order.moveSoldiers,
                               static_cast<long long>(g.chronicle.incomes()),
                               g.advised.showIncome,
                               g.advised.showAutosaveFailure};
  in.reserve(in.size() + 400);
  for (const Frame& f : ui.frames) {
    long long bits = f.visible;
    for (const Button& b : f.buttons) bits = bits << 2 | (b.visible ? 2 : 0) | (b.enabled ? 1 : 0);
    in.push_back(bits);
  }
  for (const DialogId d : {DialogId::HEI, DialogId::KOME, DialogId::INPUT}) {
    in.push_back(ui.dialog(d).open);
    for (const SliderRow& r : ui.dialog(d).rows) in.push_back(r.value);
  }
  for (const Country& c : s.countries)
    in.insert(in.end(),
              {c.owner, c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training, c.king, c.truceMonths});
  for (const Hero& h : s.heroes) in.insert(in.end(), {h.combat, h.politics, h.leadership, h.experience});
  return in;
}
}  // namespace

void RefreshAdvice(Game& g, bool userActed) {
  // The keyboard's focus on the map follows the game as the strip does.
  FollowMapFocus(g);
  AdviceMemo& memo = g.advised;
  // A month end's income stays on the strip until the player next clicks or types.
  if (g.chronicle.incomes() != memo.incomes) {
    memo.incomes = g.chronicle.incomes();
    memo.showIncome = true;
  } else if (userActed) {
    memo.showIncome = false;
  }
  // So does the word that an autosave failed.
  if (g.autosave.failuresTold != memo.autosaveFailures) {
    memo.autosaveFailures = g.autosave.failuresTold;
    memo.showAutosaveFailure = true;
  } else if (userActed) {
    memo.showAutosaveFailure = false;
  }
  std::vector<long long> inputs = AdviceInputs(g);
  if (inputs == memo.inputs) return;
  memo.inputs = std::move(inputs);
  g.ui.aids.advice = AdviceFor(g, memo.showIncome, memo.showAutosaveFailure);
}

}  // namespace zolga
