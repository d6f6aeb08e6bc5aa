#include "router/PhaseMachine.h"

#include "audio/Music.h"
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

void OkClick(Game& g) {
  g.ui.okVisible = false;
  switch (g.s.phase) {
    case phase::Develop:
      ShowDomesticMenu(g);
      g.s.phase = phase::Command;
      break;
    case phase::TransportPick:
      OnDomesticCommand(g, 2);
      break;
    case phase::InvadeFood:
      ShowMilitaryMenu(g);
      g.s.phase = phase::Command;
      break;
    case phase::InvadePick:
      g.s.phase = phase::InvadeFood;
      MilitaryStep(g, 0);
      break;
    case phase::BattleDeclared:
      AskAttackerOrder(g);
      break;
    case phase::Settlement:
      SettleConquest(g);
      break;
    case phase::InfoPage1:
    case phase::InfoPage2:
    case phase::InfoPage3:
      InfoStep(g, 0);
      break;
    case phase::ResultShown:
      AdvanceTurn(g);
      break;
    default:
      break;
  }
}

void YesNoClick(Game& g, int index) {
  switch (g.s.phase) {
    case phase::AnswerForce:
      AnswerForce(g, index);
      break;
    case phase::Develop:
    case phase::Inspect:
    case phase::SwapKings:
    case phase::TransportConfirm:
    case phase::SaleConfirm:
      DomesticStep(g, index);
      break;
    case phase::Train:
    case phase::HireConfirm:
    case phase::InvadeFood:
    case phase::InvadeConfirm:
      MilitaryStep(g, index);
      break;
    default:
      break;
  }
}

namespace {
bool TickDrivesPhase(int p) {
  return p == phase::NextTurn || p == phase::BattleDeclared || p == phase::Settlement || p == phase::TurnOver ||
         (p >= phase::Victory && p <= phase::StaffRollLast);
}
}  // namespace

bool TickWouldAdvance(const Game& g) {
  return !g.ui.timWAIT && !g.ui.okVisible && TickDrivesPhase(g.s.phase);
}

void AutoTick(Game& g) {
  KeepMusicPlaying(g);
  if (g.ui.timWAIT || g.ui.okVisible || g.s.phase == phase::GameOver || g.s.phase < phase::NextTurn) return;
  const int p = g.s.phase;
  if (p == phase::NextTurn) {
    CountryTurn(g);
  } else if (p == phase::BattleDeclared) {
    AskAttackerOrder(g);
  } else if (p == phase::Settlement) {
    SettleConquest(g);
  } else if (p == phase::TurnOver) {
    AdvanceTurn(g);
  } else if (p >= phase::Victory && p <= phase::StaffRollLast) {
    AdvanceStaffRoll(g);
  }
}

}  // namespace zolga
