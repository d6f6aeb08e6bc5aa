#pragma once
// Battles: the opening, the daily orders, the fighting, the outcome and the succession.

namespace zolga {

struct Game;

enum BattleOrder { Fight = 0, Retreat = 1, Defend = 2 };
enum BattleOutcome { Withdrawn = 0, Routed = 1, Conquered = 2, Stalemate = 3 };

void StartBattle(Game& g);
void AskAttackerOrder(Game& g);
void ApplyAttackerOrder(Game& g, int order);
void AskDefenderOrder(Game& g);
// Click of comIKUSA(index).
void BattleOrderClick(Game& g, int index);
void ResolveBattleDay(Game& g, int order);
void EndBattle(Game& g, BattleOutcome outcome);
void SettleConquest(Game& g);

}  // namespace zolga
