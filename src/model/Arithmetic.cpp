// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Arithmetic.h"

#include <cmath>

namespace zolga {

// With ability 75 and experience 12 the gain is 87 / 10 + 1 = 9, so 95 becomes 100, not 104.
int GrownFigure(int figure, int ability, int experience) {
  const int gain = (ability + experience) / kGrowthStep + kGrowthBase;
  return AtMost(static_cast<long long>(figure) + gain, kFullFigure);
}

void ImproveFigure(GameState& s, int c, int Country::*figure, int Hero::*ability) {
  Country& country = s.country(c);
  const Hero& king = s.hero(country.king);
  // Uses the experience from before this command; the point earned below counts from the next one.
  country.*figure = GrownFigure(country.*figure, king.*ability, king.experience);
  RaiseExperience(s, country.king, kCommandExperience);
}

int BlendedTraining(int soldiers, int training, int joining, int joiningTraining) {
  // Also keeps the division below from a total of zero when there are no soldiers either.
  if (joining <= 0) return training;
  const double total = static_cast<double>(static_cast<long long>(soldiers) + joining);
  const double mixed = static_cast<double>(soldiers) / total * static_cast<double>(training) +
                       static_cast<double>(joining) / total * static_cast<double>(joiningTraining);
  // 100 soldiers at 55 joined by 100 at 30 give 42.5, so 42.
  return static_cast<int>(std::floor(mixed));
}

// Blends against the present c.soldiers, so the caller must add the recruits afterwards.
void EnlistRecruits(Country& c, int count) {
  c.gold -= kHireCost * count;
  c.training = BlendedTraining(c.soldiers, c.training, count, kRecruitTraining);
}

}  // namespace zolga
