/*
 * Draws the map into picMAIN and turns mouse moves and clicks on it into a picked country. The
 * mouse handlers first drop input that the current dialog, OK button or phase rules out, then pass
 * the position on as text, which is parsed back into numbers before the hit test. Hovering and
 * clicking both leave their result in the shared pickedCountry, -1 for a miss. A left click on a
 * country then goes to the step that belongs to the phase, while another button backs out of a
 * pick to its menu.
 */
#include "ui/MapView.h"

#include <cmath>
#include <cstdlib>

#include "commands/Domestic.h"
#include "commands/Info.h"
#include "commands/Military.h"
#include "commands/Ruler.h"
#include "engine/Game.h"
#include "engine/Phases.h"
#include "flow/StartUp.h"
#include "model/NumberText.h"

namespace zolga {

void RefreshMapSurface(Game& g) { ++g.ui.mapRefreshes; }

void DrawMap(Game& g) {
  GameState& s = g.s;
  if (g.pics.map.width == kMapWidth && g.pics.map.height == kMapHeight) {
    // Replaces the whole surface, so faces and panels drawn on it earlier are gone.
    g.ui.picMAIN = g.pics.map;
  } else {
    g.ui.picMAIN = Surface(kMapWidth, kMapHeight, 0);
  }
  for (const Country& c : s.countries) {
    FillBox(g.ui.picMAIN, c.markerX, c.markerY, c.markerX + 8, c.markerY + 8, forceColour(c.owner));
  }
  g.ui.lblYEAR.text = Num(s.year) + "年";
  // The month is stored from 0, so 0 is shown as 1.
  g.ui.lblMONTH.text = Num(s.month + 1) + "月";
  RefreshMapSurface(g);
}

int FindCountryAt(const GameState& s, int x, int y) {
  int found = -1;
  for (int i = 0; i < kCountries; ++i) {
    const Country& c = s.country(i);
    // The hit area is 16 pixels each way around the marker: one at 100 answers from 96 to 111.
    // There is no early exit, so where two areas overlap the higher index wins.
    if (c.markerX - 4 <= x && x <= c.markerX + 11 && c.markerY - 4 <= y && y <= c.markerY + 11) found = i;
  }
  return found;
}

std::string PointerText(int x, int y) { return Num(x) + "," + Num(y); }

namespace {
// Reads the pointer text back: x as written, y rounded to the nearest whole number
// with halves to even. A text without a comma gives (-1, -1), which hits nothing.
void ParsePointer(const std::string& text, int& x, int& y) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) {
    x = y = -1;
    return;
  }
  x = static_cast<int>(std::strtol(text.substr(0, comma).c_str(), nullptr, 10));
  const double fy = std::strtod(text.substr(comma + 1).c_str(), nullptr);
  // nearbyint follows the current rounding mode; halves go to even under the default one, so 12.5
  // gives 12 and 13.5 gives 14.
  y = static_cast<int>(std::nearbyint(fy));
}
}  // namespace

void DrawFace(Game& g, int hero, int x, int y) {
  const Point o = faceOrigin(hero);
  CopyRect(g.ui.picMAIN, x, y, g.pics.faces, o.x, o.y, kFaceSize, kFaceSize);
}

void HoverCountryAt(Game& g, const std::string& pointText) {
  GameState& s = g.s;
  if (s.phase == phase::Title) return;
  int x, y;
  ParsePointer(pointText, x, y);
  s.pickedCountry = FindCountryAt(s, x, y);
  if (s.pickedCountry >= 0) {
    if (s.phase == phase::PickForce) {
      // Moving off the country clears the label below but not this face, which stays until picMAIN
      // is painted over.
      DrawFace(g, s.country(s.pickedCountry).owner + 1, 256, 176);
      RefreshMapSurface(g);
    }
    g.ui.lblMAPNO.text = Num(s.pickedCountry + 1) + "番国";
  } else {
    g.ui.lblMAPNO.text.clear();
  }
}

void PickCountryAt(Game& g, const std::string& pointText) {
  GameState& s = g.s;
  int x, y;
  ParsePointer(pointText, x, y);
  s.pickedCountry = FindCountryAt(s, x, y);
  const int picked = s.pickedCountry;
  // A miss ends here, but pickedCountry has already become -1.
  if (picked < 0) return;
  switch (s.phase) {
    case phase::PickForce:
      ProposeForce(g, picked);
      break;
    case phase::TransportPick:
      DomesticStep(g, picked);
      break;
    case phase::InvadePick:
      MilitaryStep(g, picked);
      break;
    case phase::InfoPick:
      InfoStep(g, picked);
      break;
    default:
      break;
  }
}

void MapMouseMove(Game& g, int x, int y) {
  // Leaves pickedCountry alone while a dialog or the OK button is up, so moving the mouse then
  // cannot change the choice.
  if (g.ui.anyDialogOpen() || g.ui.okVisible) return;
  if (g.s.phase > phase::Title) HoverCountryAt(g, PointerText(x, y));
}

void MapMouseDown(Game& g, bool leftButton, int x, int y) {
  GameState& s = g.s;
  if (g.ui.anyDialogOpen() || s.phase == phase::GameOver || g.ui.okVisible) return;
  if (leftButton) {
    if (s.phase > phase::Title) PickCountryAt(g, PointerText(x, y));
    // Returns even when nothing was picked, so the cancelling below is for the other buttons only.
    return;
  }
  switch (s.phase) {
    case phase::TransportPick:
      s.phase = phase::Command;
      ShowDomesticMenu(g);
      break;
    case phase::InvadePick:
      s.phase = phase::Command;
      ShowMilitaryMenu(g);
      break;
    case phase::InfoPick:
      s.phase = phase::Command;
      PromptRuler(g);
      break;
    default:
      break;
  }
}

void DrawRulerPanel(Game& g, int leaderHero, int kingHero) {
  // The frame goes first because the faces are drawn over it.
  CopyRect(g.ui.picMAIN, 190, 160, g.pics.rulerFrame, 0, 0, 130, 80);
  DrawFace(g, leaderHero, 190, 160);
  DrawFace(g, kingHero, 256, 160);
  RefreshMapSurface(g);
}

}  // namespace zolga
