// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game is waiting for. Every handler looks at the phase to tell what an event means.

namespace zolga::phase {

constexpr int Title = 0;
constexpr int PickForce = 1;
constexpr int AnswerForce = 2;
constexpr int NextTurn = 3;
constexpr int Command = 4;
constexpr int Develop = 5;          // also: OK back to the domestic menu
constexpr int Inspect = 6;
constexpr int TransportPick = 7;
constexpr int SwapKings = 8;
constexpr int TransportDialog = 9;
constexpr int TransportConfirm = 10;
constexpr int SaleDialog = 11;
constexpr int SaleConfirm = 12;
constexpr int Train = 13;
constexpr int HireDialog = 14;
constexpr int HireConfirm = 15;
constexpr int InvadeFood = 16;      // also: OK back to the military menu
constexpr int InvadePick = 17;
constexpr int InvadeConfirm = 18;
constexpr int BattleDeclared = 19;
constexpr int AttackerOrder = 20;
constexpr int DefenderOrder = 21;
constexpr int Settlement = 30;
constexpr int InfoPick = 31;
constexpr int InfoPage1 = 32;
constexpr int InfoPage2 = 33;
constexpr int InfoPage3 = 34;
constexpr int TurnOver = 50;
constexpr int ResultShown = 99;
constexpr int Victory = 1000;
constexpr int StaffRollLast = 1012;
constexpr int GameOver = 9999;

}  // namespace zolga::phase
