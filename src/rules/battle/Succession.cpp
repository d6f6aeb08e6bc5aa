#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"

namespace zolga {

void SettleConquest(Game& g) {
  GameState& s = g.s;
  Country& a = s.country(s.currentCountry);
  Country& d = s.country(s.targetCountry);
  const int fallen = d.king;
  if (!isForceLeader(fallen)) {
    d.owner = a.owner;
    d.king = 0;
    AdvanceTurn(g);
    return;
  }
  // A leader's death hands every land of his force to the conqueror, however far away;
  // those lands keep their kings and figures.
  const int fallenForce = fallen - 1;
  const bool userLeaderFell = d.owner == s.playerForce;
  for (Country& c : s.countries)
    if (c.owner == fallenForce) c.owner = a.owner;
  ShowMessage(g, "大王であった" + s.hero(fallen).name + "は死亡し、残された領土は全て" + s.hero(a.owner + 1).name +
                     "のものとなりました");
  d.king = 0;
  if (userLeaderFell || a.owner == s.playerForce) {
    s.phase = phase::ResultShown;
    ShowOkButton(g);
  } else {
    s.phase = phase::TurnOver;
    g.wait.seconds = 1;
    StartWait(g);
  }
}

}  // namespace zolga
