// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/NeighbourAnalysis.h"

#include "ai/Neighbours.h"
#include "model/Borders.h"
#include "model/GameState.h"

namespace zolga {

// Finds, for an acting country, its weakest own neighbour on the front, the own neighbour nearest
// the leader and the weakest enemy open to attack. The leader's country seeds a breadth-first
// distance map, which a single pass over the acting country's borders then reads; the game state
// is left unchanged.
int LeaderCountry(const GameState& s, int force) {
  int leader = 0;
  for (int v = 0; v < kCountries; ++v)
    if (s.country(v).owner == force && isForceLeader(s.country(v).king)) leader = v;
  return leader;
}

std::array<int, kCountries> LeaderDistances(const GameState& s, int from) {
  std::array<int, kCountries> d;
  d.fill(kUnreached);
  d[from] = 0;
  // Each pass expands only countries at distance layer; those set to layer + 1 wait for the next
  // pass, so the first value given is the shortest.
  for (int layer = 0;; ++layer) {
    bool grew = false;
    for (int i = 0; i < kCountries; ++i) {
      if (d[i] != layer) continue;
      for (int j = 0; j < kCountries; ++j) {
        if (d[j] > layer + 1 && s.country(j).owner == s.country(i).owner && bordersOf(i, j)) {
          d[j] = layer + 1;
          grew = true;
        }
      }
    }
    if (!grew) break;
  }
  return d;
}

NeighbourAnalysis AnalyseNeighbours(const GameState& s, int acting) {
  const int force = s.country(acting).owner;
  const int leader = LeaderCountry(s, force);
  const std::array<int, kCountries> d = LeaderDistances(s, leader);
  NeighbourAnalysis out;
  for (int v = 0; v < kCountries; ++v) {
    if (v == acting || !bordersOf(acting, v)) continue;
    const Country& c = s.country(v);
    if (c.owner == force) {
      if (BordersOtherOwner(s, v) &&
          (out.frontNeighbour < 0 || s.country(out.frontNeighbour).soldiers > c.soldiers))
        out.frontNeighbour = v;
      // When own land gives no path to the leader, d[v] is 99 and towardLeader stays -1.
      if (acting != leader && d[v] < kUnreached && (out.towardLeader < 0 || d[v] < d[out.towardLeader]))
        out.towardLeader = v;
    } else if (c.truceMonths == 0 &&
               (out.attackTarget < 0 || s.country(out.attackTarget).soldiers > c.soldiers)) {
      out.attackTarget = v;
    }
  }
  return out;
}

}  // namespace zolga
