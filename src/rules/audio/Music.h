// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music by situation, its endless loop, and the turn effect.
#include <string>

namespace zolga {

struct Game;
struct GameState;

// Starts the track ("01" to "15") from its beginning unless it is the current one.
void PlayMusic(Game& g, const std::string& track);
// Restarts the current track when it has played to its end.
void KeepMusicPlaying(Game& g);
void PlayTurnEffect(Game& g);
// Stops and closes the music device (the window is closing).
void CloseMusic(Game& g);

// The track of the user's country turn: by force, or hero 7's own.
std::string TurnTrack(const GameState& s);
// The track of a battle the user takes part in: by the attacker's owner, or its king's own.
std::string BattleTrack(const GameState& s);

// Full path of a track file.
std::string TrackPath(const Game& g, const std::string& track);

}  // namespace zolga
