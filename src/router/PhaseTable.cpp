// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/PhaseTable.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "battle/Battle.h"
#include "commands/Domestic.h"
#include "commands/Info.h"
#include "commands/Military.h"
#include "commands/Ruler.h"
#include "flow/Calendar.h"
#include "flow/Ending.h"
#include "flow/StartUp.h"
#include "router/TurnCycle.h"

namespace zolga {

namespace {
// The table holds plain function pointers, whose types must match exactly and which carry no
// default arguments. These wrappers give the steps the two-argument form that leftClick and yesNo
// are called with.
void Domestic(Game& g, int value) { DomesticStep(g, value); }
void Military(Game& g, int value) { MilitaryStep(g, value); }
void Info(Game& g, int value) { InfoStep(g, value); }
// A dialog answer carries three numbers; hiring uses only the first.
void HireAnswer(Game& g, int soldiers, int, int) { MilitaryStep(g, soldiers); }

// Serves both as OK in Develop and as the right click that gives up TransportPick.
void BackToDomesticMenu(Game& g) {
  ShowDomesticMenu(g);
  g.s.phase = phase::Command;
}
void BackToMilitaryMenu(Game& g) {
  ShowMilitaryMenu(g);
  g.s.phase = phase::Command;
}
void BackToRuler(Game& g) {
  g.s.phase = phase::Command;
  PromptRuler(g);
}
// OK after a refused destination asks for one again.
void AskDestinationAgain(Game& g) { OnDomesticCommand(g, 2); }
// OK after a refused target goes back through the food test.
void AskTargetAgain(Game& g) {
  // Going back to InvadeFood before the call makes MilitaryStep act as if button 0 of the yes/no
  // had been clicked in that phase.
  g.s.phase = phase::InvadeFood;
  MilitaryStep(g, 0);
}
void NextInfoPage(Game& g) { InfoStep(g, 0); }

// A click or tick whose handler a row leaves out does nothing in that phase, since the callers
// test for null. A row with through covers the whole range, as InfoPage1 to InfoPage3. Where ok
// and tick name the same step, as in BattleDeclared, the tick waits while OK is shown.
constexpr PhaseRow kPhases[] = {
    {.phase = phase::Title},
    {.phase = phase::PickForce, .leftClick = ProposeForce},
    {.phase = phase::AnswerForce, .yesNo = AnswerForce},
    {.phase = phase::NextTurn, .tick = CountryTurn, .unbidden = true},
    {.phase = phase::Command, .ownTurn = true},
    {.phase = phase::Develop, .ok = BackToDomesticMenu, .yesNo = Domestic, .ownTurn = true},
    {.phase = phase::Inspect, .yesNo = Domestic, .ownTurn = true},
    {.phase = phase::TransportPick,
     .ok = AskDestinationAgain,
     .leftClick = Domestic,
     .rightClick = BackToDomesticMenu,
     .ownTurn = true},
    {.phase = phase::SwapKings, .yesNo = Domestic, .ownTurn = true},
    {.phase = phase::TransportDialog, .dialog = DialogId::INPUT, .dialogAnswer = DomesticStep, .ownTurn = true},
    {.phase = phase::TransportConfirm, .yesNo = Domestic, .ownTurn = true},
    {.phase = phase::SaleDialog, .dialog = DialogId::KOME, .dialogAnswer = DomesticStep, .ownTurn = true},
    {.phase = phase::SaleConfirm, .yesNo = Domestic, .ownTurn = true},
    {.phase = phase::Train, .yesNo = Military, .ownTurn = true},
    {.phase = phase::HireDialog, .dialog = DialogId::HEI, .dialogAnswer = HireAnswer, .ownTurn = true},
    {.phase = phase::HireConfirm, .yesNo = Military, .ownTurn = true},
    {.phase = phase::InvadeFood, .ok = BackToMilitaryMenu, .yesNo = Military, .ownTurn = true},
    {.phase = phase::InvadePick,
     .ok = AskTargetAgain,
     .leftClick = Military,
     .rightClick = BackToMilitaryMenu,
     .ownTurn = true},
    {.phase = phase::InvadeConfirm, .yesNo = Military, .ownTurn = true},
    {.phase = phase::BattleDeclared, .ok = AskAttackerOrder, .tick = AskAttackerOrder},
    {.phase = phase::AttackerOrder},  // the order buttons answer
    {.phase = phase::DefenderOrder},
    {.phase = phase::Settlement, .ok = SettleConquest, .tick = SettleConquest, .unbidden = true},
    {.phase = phase::InfoPick, .leftClick = Info, .rightClick = BackToRuler, .ownTurn = true},
    {.phase = phase::InfoPage1, .through = phase::InfoPage3, .ok = NextInfoPage, .ownTurn = true},
    {.phase = phase::TurnOver, .tick = AdvanceTurn},
    {.phase = phase::ResultShown, .ok = AdvanceTurn},
    {.phase = phase::Victory, .through = phase::StaffRollLast, .tick = AdvanceStaffRoll},
    {.phase = phase::GameOver},
};

constexpr bool InOrder() {
  // Holds the end of the previous row's range, so rows can neither repeat nor overlap: after one
  // covering 5 to 7, a row starting at 7 fails. Starting from -1 also bars negative phases, which
  // leaves -1 free to mean none.
  int last = -1;
  for (const PhaseRow& r : kPhases) {
    if (r.phase <= last || (r.through >= 0 && r.through <= r.phase)) return false;
    last = r.through >= 0 ? r.through : r.phase;
  }
  return true;
}
// Checked while compiling, so a row put in the wrong place stops the build.
static_assert(InOrder(), "one row per phase, in ascending order");
}  // namespace

const PhaseRow& PhaseRowOf(int p) {
  // Returned for a phase without a row, so callers can read the result without a null test; it
  // names no handlers.
  static constexpr PhaseRow kUnknown{.phase = -1};
  for (const PhaseRow& r : kPhases)
    if (r.covers(p)) return r;
  return kUnknown;
}

int DialogPhase(DialogId d) {
  for (const PhaseRow& r : kPhases)
    if (r.dialog == d) return r.phase;
  // No row can have this phase, so it never equals that of a real dialog.
  return -1;
}

}  // namespace zolga
