/*
 * Works out new figures from the arguments alone and keeps no state, so the same functions serve
 * to forecast a command's outcome and to carry it out.
 */
#include "commands/Figures.h"

#include <algorithm>
#include <cmath>

namespace zolga {

namespace {
constexpr int kFullFigure = 100;
}

int GrownFigure(int figure, int ability, int experience) {
  int gain = (ability + experience) / 10 + 1;
  // From 95, ability 80 and experience 15 would give 10, cut here to 5.
  if (figure + gain > kFullFigure) gain = kFullFigure - figure;
  return figure + gain;
}

int BlendedTraining(int soldiers, int training, int joining, int joiningTraining) {
  // Also keeps two empty bodies from dividing by zero.
  if (joining <= 0) return training;
  const double total = static_cast<double>(static_cast<long long>(soldiers) + joining);
  const double mixed = static_cast<double>(soldiers) / total * static_cast<double>(training) +
                       static_cast<double>(joining) / total * static_cast<double>(joiningTraining);
  return static_cast<int>(std::floor(mixed));
}

int RaiseCapped(int figure, long long added, int cap) {
  const long long raised = std::min<long long>(static_cast<long long>(figure) + added, cap);
  // 120 under a cap of 100 stays 120.
  return static_cast<int>(std::max<long long>(figure, raised));
}

}  // namespace zolga
