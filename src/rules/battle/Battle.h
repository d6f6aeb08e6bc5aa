// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Battles: the opening, the daily orders, the fighting, the outcome and the succession.
// The attacking country is currentCountry and the defending one targetCountry throughout.

namespace zolga {

struct Game;

// Indexes of the order buttons in fraIKUSA.
enum BattleOrder { Fight = 0, Retreat = 1, Defend = 2 };
enum BattleOutcome { Withdrawn = 0, Routed = 1, Conquered = 2, Stalemate = 3 };

// Announces the invasion (the caller has already taken the food) and waits in phase 19.
void StartBattle(Game& g);
// Phase 20: the user's prompt, or the computer's order applied at once.
void AskAttackerOrder(Game& g);
void ApplyAttackerOrder(Game& g, int order);
// Phase 21: the user's prompt, or the computer's order and the day fought at once.
void AskDefenderOrder(Game& g);
// Click of comIKUSA(index).
void BattleOrderClick(Game& g, int index);
// Fights one day with the defender's order (anything but Defend fights).
void ResolveBattleDay(Game& g, int order);
void EndBattle(Game& g, BattleOutcome outcome);
// Phase 30: the conquered country, or a fallen leader's whole force, changes hands.
void SettleConquest(Game& g);

}  // namespace zolga
