#include "router/TurnMarker.h"

#include "base/Game.h"
#include "base/Phases.h"

namespace zolga {

namespace {
bool PlayersOwnTurn(int p) {
  return (p >= phase::Command && p <= phase::InvadeConfirm) || (p >= phase::InfoPick && p <= phase::InfoPage3);
}
}  // namespace

int MarkedCountry(const Game& g) {
  const GameState& s = g.s;
  if (!PlayersOwnTurn(s.phase) || s.currentCountry < 0 || s.currentCountry >= kCountries) return -1;
  if (s.current().owner != s.playerForce) return -1;
  return s.currentCountry;
}

}  // namespace zolga
