// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's arithmetic, the same for the user's commands and the computer players: how
// a king raises a figure, how two bodies of soldiers mix their training, where the caps
// stop a figure, and what development, inspection, recruits and an invasion cost.
#include "model/GameState.h"

namespace zolga {

constexpr int kFullFigure = 100;  // development, public order and training stop here
constexpr int kCapGoldFood = 99999;
constexpr int kCapSoldiers = 9999;

constexpr int kHireCost = 10;         // gold per recruit
constexpr int kRecruitTraining = 30;  // the training a recruit brings along
constexpr int kFoodPerGold = 10;      // a sale gives one gold for this much food

// What land development and city inspection cost a point of the figure, and the food an
// invasion needs for each soldier.
constexpr int kDevelopmentCostPerPoint = 2;
constexpr int kInspectionCostPerPoint = 10;
constexpr int kInvasionFoodPerSoldier = 2;

// A king's work raises a figure by ⌊(ability + experience) / kGrowthStep⌋ + kGrowthBase
// and gives him kCommandExperience.
constexpr int kGrowthStep = 10;
constexpr int kGrowthBase = 1;
constexpr int kCommandExperience = 1;

// The harvest gives this much food a point of public order times development, the tax
// this much gold a point of public order.
constexpr int kHarvestFactor = 5;
constexpr int kTaxFactor = 5;

// Gold for one land development or city inspection: 2 a point of development,
// 10 a point of public order.
inline long long DevelopmentCost(const Country& c) { return 1LL * kDevelopmentCostPerPoint * c.development; }
inline long long InspectionCost(const Country& c) { return 1LL * kInspectionCostPerPoint * c.publicOrder; }

// Food an invasion eats before the battle: 2 a soldier of the attacker.
inline long long InvasionFood(const Country& c) { return 1LL * kInvasionFoodPerSoldier * c.soldiers; }

// What the harvest of the seventh month and the tax at the year's turn bring a country.
inline long long Harvest(const Country& c) { return 1LL * kHarvestFactor * c.publicOrder * c.development; }
inline long long Tax(const Country& c) { return 1LL * kTaxFactor * c.publicOrder; }

// v, or cap when v is above it; this cap also lowers a figure that stood above it.
// Sums are taken in 64 bits: level-two transfers let figures pass the usual limits.
inline int AtMost(long long v, int cap) { return v > cap ? cap : static_cast<int>(v); }

// A figure after `added` arrives, cut to `cap`: as AtMost, a figure that already stood
// above the cap comes down to it, however little arrives.
inline int AddCapped(int figure, long long added, int cap) { return AtMost(figure + added, cap); }

// The figure after a king with `ability` and `experience` has worked on it: it gains
// ⌊(ability + experience) / 10⌋ + 1 and stops at 100.
int GrownFigure(int figure, int ability, int experience);

// Country c's king works on one of its figures, which grows with his `ability` as
// GrownFigure says, and gains one experience for it.
void ImproveFigure(GameState& s, int c, int Country::*figure, int Hero::*ability);

// Training of `soldiers` at `training` after `joining` soldiers at `joiningTraining`
// join them, mixed in double precision in this order and rounded down. With nobody
// joining the training stays.
int BlendedTraining(int soldiers, int training, int joining, int joiningTraining);

// Pays for `count` recruits and mixes them into c's training; their number is left to
// the caller, whose cap rule differs.
void EnlistRecruits(Country& c, int count);

}  // namespace zolga
