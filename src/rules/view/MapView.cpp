// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapView.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

void RefreshMapSurface(Game& g) { ++g.ui.mapRefreshes; }

void DrawMap(Game& g) {
  GameState& s = g.s;
  if (g.pics.map.width == kMapWidth && g.pics.map.height == kMapHeight) {
    g.ui.picMAIN = g.pics.map;
  } else {
    g.ui.picMAIN = Surface(kMapWidth, kMapHeight, 0);
  }
  for (const Country& c : s.countries) {
    FillBox(g.ui.picMAIN, c.markerX, c.markerY, c.markerX + 8, c.markerY + 8, forceColour(c.owner));
  }
  g.ui.aids.mapShown = true;
  // TRANSLATORS: the year over the menus.
  g.ui.lblYEAR.text = Format(Tr("%1$d年"), {s.year});
  // TRANSLATORS: the month (1 to 12) over the menus.
  g.ui.lblMONTH.text = Format(Tr("%1$d月"), {s.month + 1});
  RefreshMapSurface(g);
}

int FindCountryAt(const GameState& s, int x, int y) {
  int found = -1;
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = s.country(i);
    if (c.markerX - 4 <= x && x <= c.markerX + 11 && c.markerY - 4 <= y && y <= c.markerY + 11) found = i;
  }
  return found;
}

void DrawFace(Game& g, int hero, int x, int y) {
  const Point o = faceOrigin(hero);
  CopyRect(g.ui.picMAIN, x, y, g.pics.faces, o.x, o.y, kFaceSize, kFaceSize);
}

void HoverCountryAt(Game& g, int x, int y) {
  GameState& s = g.s;
  if (s.phase == phase::Title) return;
  s.pickedCountry = FindCountryAt(s, x, y);
  if (s.pickedCountry >= 0) {
    if (s.phase == phase::PickForce) {
      DrawFace(g, s.country(s.pickedCountry).owner + 1, 256, 176);
      RefreshMapSurface(g);
    }
    // TRANSLATORS: a country as the player sees it on the map, over the map and in
    // every message: %1$d is its number, 1 to 20.
    g.ui.lblMAPNO.text = Format(Tr("%1$d番国"), {s.pickedCountry + 1});
  } else {
    g.ui.lblMAPNO.text.clear();
  }
}

int PickCountryAt(Game& g, int x, int y) {
  g.s.pickedCountry = FindCountryAt(g.s, x, y);
  return g.s.pickedCountry;
}

void DrawRulerPanel(Game& g, int leaderHero, int kingHero) {
  CopyRect(g.ui.picMAIN, 190, 160, g.pics.rulerFrame, 0, 0, 130, 80);
  DrawFace(g, leaderHero, 190, 160);
  DrawFace(g, kingHero, 256, 160);
  RefreshMapSurface(g);
}

}  // namespace zolga
