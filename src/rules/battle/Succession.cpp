// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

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
  // TRANSLATORS: the leader %1$s of a force fell; every country of that force now
  // belongs to the conquering force, led by %2$s.
  ShowMessage(g, Message(Tr("大王であった%1$sは死亡し、残された領土は全て%2$sのものとなりました"),
                         {HeroName(s, fallen), HeroName(s, a.owner + 1)}));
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
