// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map: coloured marker squares, the date labels, hovering and picking a country,
// and the corner panel with two faces.
namespace zolga {

struct Game;
struct GameState;

// The drawing half of RefreshMap: clear to the bare map, colour the squares, write the date.
void DrawMap(Game& g);

// Country index under map pixel (x, y), or -1.
int FindCountryAt(const GameState& s, int x, int y);

// The country under map pixel (x, y) becomes pickedCountry and its number is shown;
// in the hero choice its leader's face appears in the corner.
void HoverCountryAt(Game& g, int x, int y);
// The country under map pixel (x, y) becomes pickedCountry; returns it (or -1).
int PickCountryAt(Game& g, int x, int y);

void DrawRulerPanel(Game& g, int leaderHero, int kingHero);

// Copies hero h's 64 x 64 face from the face sheet to (x, y) of the map.
void DrawFace(Game& g, int hero, int x, int y);

// Marks the map surface as changed ("refresh picMAIN").
void RefreshMapSurface(Game& g);

}  // namespace zolga
