// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/Music.h"

#include <array>

#include "base/Game.h"

namespace zolga {

namespace {
constexpr std::array<const char*, kForces> kForceTurnTrack = {"03", "04", "05", "06"};
constexpr std::array<const char*, kForces> kForceBattleTrack = {"13", "09", "10", "08"};

struct HeroTrack {
  int hero;
  const char* track;
};
constexpr std::array<HeroTrack, 3> kHeroBattleTrack = {{{6, "07"}, {7, "12"}, {12, "11"}}};
constexpr int kComicHero = 7;
}  // namespace

std::string TrackPath(const Game& g, const std::string& track) { return g.appDir + "Bgm" + track + ".Dat"; }

void PlayMusic(Game& g, const std::string& track) {
  const std::string path = TrackPath(g, track);
  if (path == g.currentTrack) return;
  g.currentTrack = path;
  MusicDevice& m = *g.io.music;
  m.stop();
  m.close();
  m.openSequencer(path);
  m.playFromStart();
}

void KeepMusicPlaying(Game& g) {
  if (g.currentTrack.empty()) return;
  if (g.io.music->isStopped()) g.io.music->playFromStart();
}

void PlayTurnEffect(Game& g) { g.io.effect->playAsync(g.appDir + "Sn01.Dat"); }

void CloseMusic(Game& g) {
  g.io.music->stop();
  g.io.music->close();
}

std::string TurnTrack(const GameState& s) {
  if (s.country(s.currentCountry).king == kComicHero) return "02";
  // playerForce is the index here, so it must lie in 0 to kForces - 1.
  return kForceTurnTrack[static_cast<std::size_t>(s.playerForce)];
}

std::string BattleTrack(const GameState& s) {
  const Country& a = s.country(s.currentCountry);
  std::string track = kForceBattleTrack[static_cast<std::size_t>(a.owner)];
  // A listed king overrides the owner's track: king 12 under owner 0 turns "13" into "11", while
  // unlisted kings keep "13".
  for (const HeroTrack& h : kHeroBattleTrack)
    if (a.king == h.hero) track = h.track;
  return track;
}

}  // namespace zolga
