// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's worked examples against the rules: each example's inputs, as the page
// marks them, run through the rules' own functions, must give the answer worked out here
// by hand, and the page must state that answer. A page whose input changes while its
// result stays fails, and so does a rule that stops giving the worked answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "HandbookMarks.h"
#include "base/Random.h"
#include "battle/BattleRules.h"
#include "commands/Outcomes.h"
#include "model/Arithmetic.h"
#include "model/Borders.h"
#include "rules/ai/Board.h"
#include "support/TestGame.h"
#include "view/Dialogs.h"

namespace zolga::desktop {
namespace {

using Inputs = std::map<QString, long long>;

// The current country 0 of a fresh game, ruled by hero 1.
struct Country0 {
  test::TestGame t;
  Country0() {
    t.g.s.country(0).king = 1;
    t.g.s.currentCountry = 0;
  }
  GameState& s() { return t.g.s; }
  Hero& king() { return t.g.s.hero(1); }
};

// A battle of country 0 (hero 1 with `combat`, `experience`, the country at `training`)
// against country 1 (hero 2 with `defenderCombat` and `defenderExperience`).
BattleStrength Battle(int combat, int experience, int training, int defenderCombat = 0, int defenderExperience = 0) {
  Country0 c;
  c.king() = Hero{};
  c.king().combat = combat;
  c.king().experience = static_cast<std::int16_t>(experience);
  c.s().country(0).training = training;
  c.s().country(1).king = 2;
  c.s().hero(2) = Hero{};
  c.s().hero(2).combat = defenderCombat;
  c.s().hero(2).experience = static_cast<std::int16_t>(defenderExperience);
  c.s().targetCountry = 1;
  return StrengthOf(c.s());
}

long long Q(const Inputs& in, const char* key) { return in.at(QLatin1String(key)); }
int I(const Inputs& in, const char* key) { return static_cast<int>(Q(in, key)); }

Country WithFigures(long long development, long long publicOrder) {
  Country c;
  c.development = static_cast<int>(development);
  c.publicOrder = static_cast<int>(publicOrder);
  return c;
}

long long DevelopWork(const Inputs& in, bool cost) {
  Country0 c;
  c.king().politics = I(in, "advice-politics");
  c.king().experience = static_cast<std::int16_t>(I(in, "advice-experience"));
  c.s().country(0).development = I(in, "advice-before");
  c.s().country(0).gold = kCapGoldFood;
  const FigureWork w = DevelopmentWork(c.s());
  return cost ? w.cost : w.after;
}

long long HiredTraining(const Inputs& in) {
  Country0 c;
  c.s().country(0).soldiers = I(in, "hire-soldiers");
  c.s().country(0).training = I(in, "hire-training");
  return HireOutcome(c.s(), I(in, "hire-recruits")).training;
}

long long DeliveredTraining(int soldiers, int training, int sent, int sentTraining) {
  Country0 c;
  c.s().country(0).soldiers = sent;
  c.s().country(0).training = sentTraining;
  c.s().country(1).soldiers = soldiers;
  c.s().country(1).training = training;
  return TransportOutcome(c.s(), 1, 0, 0, sent).training;
}

long long TransportableGold(const Inputs& in) {
  test::TestGame t;
  t.g.s.current().gold = I(in, "transport-gold");
  OpenTransportDialog(t.g);
  return 1LL * SliderUnit(DialogId::INPUT, 0) * t.g.ui.frmINPUT.rows[0].max;
}

BattleStrength Attack(const Inputs& in) {
  return Battle(I(in, "strike-combat"), I(in, "strike-experience"), I(in, "strike-training"));
}

BattleStrength Defence(const Inputs& in) {
  return Battle(0, 0, I(in, "defender-training"), I(in, "defender-combat"), I(in, "defender-experience"));
}

// What the defender takes from the attacker over a whole battle fought every day, the
// attacker striking `k`'s strike from an army no strike can wear down.
long long TakenInABattle(const BattleStrength& k) {
  Armies a{kCapSoldiers, kCapSoldiers};
  for (int day = 1; day <= kLastBattleDay; ++day) a = FoughtDay(k, a, Fight, 0);
  return kCapSoldiers - a.defender;
}

// The smallest army with which a computer attacker at the top level, led by its High
// King, fights on against a defender it cannot outnumber.
long long BoldArmy() {
  Country0 c;
  c.s().aiLevel = 2;
  for (int n = 0; n <= kCapSoldiers; ++n)
    if (ComputerAttackerOrder(c.s(), Armies{n, kCapSoldiers}) == Fight) return n;
  return -1;
}

// Where an unwise computer country behind the front sends its king when it shares: every
// country its own, every neighbour kingless and weak. Country numbers, as the page has them.
long long UnwiseKingsGoal(int from) {
  test::Board b(0, from - 1, "00000000000000000000");
  b.put(b.acting, 1000, 6, 1000, 1000);
  for (int j = 0; j < kCountries; ++j)
    if (j != b.acting && b.at(j).soldiers == 0) b.put(j, 100);
  b.play();
  for (int j = 0; j < kCountries; ++j)
    if (j != b.acting && b.at(j).king == 6) return j + 1;
  return -1;
}

struct Example {
  const char* name;
  std::vector<std::pair<const char*, long long>> inputs;  // each mark with its worked value
  const char* result;
  long long worked;  // the answer worked out by hand
  std::function<long long(const Inputs&)> rules;  // the answer from the page's inputs
};

const std::vector<Example>& Examples() {
  // A draw a million steps below the generator's largest: an ordinary day near the top.
  static const std::vector<Example> table = {
      // 5 × 50 × 50
      {"harvest", {{"harvest-development", 50}, {"harvest-order", 50}}, "harvest-example", 12500,
       [](const Inputs& in) { return Harvest(WithFigures(Q(in, "harvest-development"), Q(in, "harvest-order"))); }},
      // 5 × 100 × 100 and 5 × 100
      {"largest harvest", {}, "harvest-most", 50000, [](const Inputs&) { return Harvest(WithFigures(100, 100)); }},
      {"largest tax", {}, "tax-most", 500, [](const Inputs&) { return Tax(WithFigures(0, 100)); }},
      // (90 + 10) / 10 + 1
      {"growth", {{"growth-ability", 90}, {"growth-experience", 10}}, "growth-example", 11,
       [](const Inputs& in) { return GrownFigure(0, I(in, "growth-ability"), I(in, "growth-experience")); }},
      // 2 × 30 gold; 30 + (70 + 0) / 10 + 1
      {"develop cost", {{"advice-politics", 70}, {"advice-experience", 0}, {"advice-before", 30}}, "advice-cost", 60,
       [](const Inputs& in) { return DevelopWork(in, true); }},
      {"develop gain", {{"advice-politics", 70}, {"advice-experience", 0}, {"advice-before", 30}}, "advice-after", 38,
       [](const Inputs& in) { return DevelopWork(in, false); }},
      // (100 × 10 + 100 × 30) / 200
      {"hire", {{"hire-soldiers", 100}, {"hire-training", 10}, {"hire-recruits", 100}}, "hire-example", 20,
       HiredTraining},
      // (300 × 40 + 100 × 80) / 400
      {"transport blend",
       {{"blend-soldiers", 300}, {"blend-training", 40}, {"blend-sent", 100}, {"blend-sent-training", 80}},
       "blend-example", 50,
       [](const Inputs& in) {
         return DeliveredTraining(I(in, "blend-soldiers"), I(in, "blend-training"), I(in, "blend-sent"),
                                  I(in, "blend-sent-training"));
       }},
      // 1/3 × 50 + 2/3 × 50 comes to 49.999… in binary fractions
      {"transport blend of equals", {{"blend-equal-soldiers", 1}, {"blend-equal", 50}, {"blend-equal-sent", 2}},
       "blend-equal-example", 49,
       [](const Inputs& in) {
         return DeliveredTraining(I(in, "blend-equal-soldiers"), I(in, "blend-equal"), I(in, "blend-equal-sent"),
                                  I(in, "blend-equal"));
       }},
      // a tens slider: 123 steps of 10
      {"transport in tens", {{"transport-gold", 1234}}, "transport-example", 1230, TransportableGold},
      // 9999 steps of 10
      {"largest sale", {}, "sale-most", 99990,
       [](const Inputs&) { return 1LL * SliderUnit(DialogId::KOME, 0) * kSliderLimit; }},
      // 90 + 0 / 10 + 70, and ten days of it
      {"strike", {{"strike-combat", 90}, {"strike-experience", 0}, {"strike-training", 70}}, "strike-example", 160,
       [](const Inputs& in) { return AttackerFullStrike(Attack(in)); }},
      {"ten days' strikes", {{"strike-combat", 90}, {"strike-experience", 0}, {"strike-training", 70}},
       "strike-ten-days", 1600, [](const Inputs& in) { return TakenInABattle(Attack(in)); }},
      // 78 + 70 with no luck, and with the largest draw, whose 20 × r stays below 20
      {"defender's least", {{"defender-combat", 78}, {"defender-experience", 0}, {"defender-training", 70}},
       "defender-least", 148, [](const Inputs& in) { return DefenderStrike(Defence(in), Fight, 0.0); }},
      {"defender's most", {{"defender-combat", 78}, {"defender-experience", 0}, {"defender-training", 70}},
       "defender-most", 167, [](const Inputs& in) { return DefenderStrike(Defence(in), Fight, kLargestDraw); }},
      {"the top level's bold army", {}, "bold-army", 1500, [](const Inputs&) { return BoldArmy(); }},
      // its neighbours are 11, 12 and 17: 11 lies nearest 11 and has no king
      {"the unwise king's goal", {{"king-from", 13}}, "king-to", 11,
       [](const Inputs& in) { return UnwiseKingsGoal(I(in, "king-from")); }},
  };
  return table;
}

TEST(HandbookExamples, EachExampleIsWhatTheRulesGiveForThePagesInputs) {
  for (const QString& language : kHandbookLanguages) {
    const auto marked = MarkedNumbers(language);
    for (const Example& e : Examples()) {
      SCOPED_TRACE(language.toStdString() + ": " + e.name);
      Inputs page;
      bool complete = true;
      for (const auto& [key, value] : e.inputs) {
        const auto m = marked.find(QLatin1String(key));
        if (m == marked.end() || m->second.size() != 1) {
          ADD_FAILURE() << key << " is not marked with one number";
          complete = false;
          continue;
        }
        page[QLatin1String(key)] = *m->second.begin();
        EXPECT_EQ(page[QLatin1String(key)], value) << key << ": the example is worked for " << value;
      }
      if (!complete) continue;
      EXPECT_EQ(e.rules(page), e.worked) << "the rules' answer";
      const auto r = marked.find(QLatin1String(e.result));
      ASSERT_NE(r, marked.end()) << e.result << " is not marked";
      EXPECT_EQ(r->second, std::set<long long>{e.worked}) << e.result << " on the page";
    }
  }
}

// The computer page's rule for an unwise king, with the number the page gives, names the
// country the rules send him to, from every country: its lowest-numbered neighbour, or a
// kingless one whose number lies strictly nearer the page's number.
TEST(HandbookExamples, TheUnwiseKingGoesWhereThePageSays) {
  for (const QString& language : kHandbookLanguages) {
    SCOPED_TRACE(language.toStdString());
    const auto marked = MarkedNumbers(language);
    const auto centre = marked.find(QStringLiteral("king-centre"));
    ASSERT_NE(centre, marked.end()) << "king-centre is not marked";
    ASSERT_EQ(centre->second.size(), 1u) << "king-centre is marked with more than one number";
    const long long c = *centre->second.begin();
    for (int from = 1; from <= kCountries; ++from) {
      const std::vector<int>& borders = BorderTable[static_cast<std::size_t>(from - 1)];
      ASSERT_FALSE(borders.empty());
      int said = borders.front() + 1;
      for (const int j : borders)
        if (std::llabs(j + 1 - c) < std::llabs(said - c)) said = j + 1;
      EXPECT_EQ(UnwiseKingsGoal(from), said) << "from country " << from;
    }
  }
}

// The battles page's "never 168": the largest draws leave a whole sum's strike 19 above
// it, for small sums and large, where adding 20 × r in binary fractions would round up.
TEST(HandbookExamples, TheDefendersStrikeNeverReachesTheNextWholeNumber) {
  struct Row {
    int sum;
    int top;  // sum + 19
  };
  for (const Row& r : {Row{0, 19}, Row{12, 31}, Row{13, 32}, Row{148, 167}, Row{200, 219}}) {
    const BattleStrength k = Battle(0, 0, 0, r.sum);
    for (int step = 0; step < 64; ++step)
      EXPECT_EQ(DefenderStrike(k, Fight, kLargestDraw - step * kDrawStep), r.top) << r.sum << ", step " << step;
  }
}

}  // namespace

std::set<QString> ExampleMarks() {
  std::set<QString> marks;
  for (const Example& e : Examples()) {
    marks.insert(QLatin1String(e.result));
    for (const auto& input : e.inputs) marks.insert(QLatin1String(input.first));
  }
  // Held against the rules' choice from every country by TheUnwiseKingGoesWhereThePageSays.
  marks.insert(QStringLiteral("king-centre"));
  return marks;
}

}  // namespace zolga::desktop
