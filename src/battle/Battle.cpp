/*
 * Gives the battle steps empty bodies: a call returns at once and leaves the game as it was.
 */
#include "battle/Battle.h"

#include "engine/Game.h"

namespace zolga {

// Placeholders until battles land.
void StartBattle(Game&) {}
void AskAttackerOrder(Game&) {}
void ApplyAttackerOrder(Game&, int) {}
void AskDefenderOrder(Game&) {}
void BattleOrderClick(Game&, int) {}
void ResolveBattleDay(Game&, int) {}
void EndBattle(Game&, BattleOutcome) {}
void SettleConquest(Game&) {}

}  // namespace zolga
