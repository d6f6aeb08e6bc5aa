// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Outcomes.h"

#include "model/Arithmetic.h"
#include "model/Borders.h"
#include "text/Translate.h"

namespace zolga {

namespace {
FigureWork Work(const GameState& s, long long cost, int Country::*figure, int Hero::*ability) {
  const Country& c = s.current();
  const Hero& king = s.hero(c.king);
  return {cost, c.gold >= cost, c.*figure, GrownFigure(c.*figure, king.*ability, king.experience)};
}
}  // namespace

FigureWork DevelopmentWork(const GameState& s) {
  return Work(s, DevelopmentCost(s.current()), &Country::development, &Hero::politics);
}

FigureWork InspectionWork(const GameState& s) {
  return Work(s, InspectionCost(s.current()), &Country::publicOrder, &Hero::leadership);
}

FigureWork TrainingWork(const GameState& s) { return Work(s, 0, &Country::training, &Hero::combat); }

void DoWork(GameState& s, int Country::*figure, const FigureWork& w) {
  Country& c = s.current();
  c.gold = static_cast<int>(c.gold - w.cost);
  c.*figure = w.after;
  RaiseExperience(s, c.king, 1);
}

Hiring HireOutcome(const GameState& s, int count) {
  const Country& c = s.current();
  // The training is mixed over every recruit, even those the cap then turns away; the cap
  // also brings down an army that stood above it, when nobody is hired too.
  return {static_cast<long long>(kHireCost) * count, AddCapped(c.soldiers, count, kCapSoldiers),
          BlendedTraining(c.soldiers, c.training, count, kRecruitTraining)};
}

Sale SaleOutcome(const GameState& s, int food) {
  const Country& c = s.current();
  // The proceeds bring a treasury above the cap down to it, even a sale of nothing.
  return {AddCapped(c.gold, food / kFoodPerGold, kCapGoldFood), c.food - food};
}

Delivery TransportOutcome(const GameState& s, int target, int gold, int food, int soldiers) {
  const Country& from = s.current();
  const Country& to = s.country(target);
  // Only the receiving country is capped, and always: a figure it held above a cap (a
  // country handed over whole by a computer force may) comes down to it, whatever moves.
  return {AddCapped(to.gold, gold, kCapGoldFood), AddCapped(to.food, food, kCapGoldFood),
          AddCapped(to.soldiers, soldiers, kCapSoldiers),
          BlendedTraining(to.soldiers, to.training, soldiers, from.training)};
}

InvasionSupply InvasionSupplyOf(const GameState& s) {
  const long long need = InvasionFood(s.current());
  return {need, s.current().food >= need};
}

Refusal TransportRefusalOf(const GameState& s, int t) {
  if (s.country(t).owner != s.playerForce) return Refusal::kNotOurs;
  if (!bordersOf(s.currentCountry, t)) return Refusal::kNotNeighbour;
  return Refusal::kNone;
}

Refusal InvasionRefusalOf(const GameState& s, int t) {
  const Country& target = s.country(t);
  if (target.owner == s.playerForce) return Refusal::kOurs;
  if (!bordersOf(s.currentCountry, t)) return Refusal::kNotNeighbour;
  if (target.truceMonths >= 1) return Refusal::kTruce;
  return Refusal::kNone;
}

const char* TransportRefusal(const GameState& s, int t) {
  switch (TransportRefusalOf(s, t)) {
    case Refusal::kNotOurs: return Tr("そこは我が領国では有りませぬぞ");
    case Refusal::kNotNeighbour: return Tr("そこへの移動は不可能ですぞ");
    default: return nullptr;
  }
}

const char* InvasionRefusal(const GameState& s, int t) {
  switch (InvasionRefusalOf(s, t)) {
    case Refusal::kOurs: return Tr("そこは我が領国ですぞ");
    case Refusal::kNotNeighbour: return Tr("そこへの侵攻は不可能ですぞ");
    case Refusal::kTruce: return Tr("そこはつい先日戦があったばかりで危険な状態のため、戦は仕掛けられませぬ");
    default: return nullptr;
  }
}

}  // namespace zolga
