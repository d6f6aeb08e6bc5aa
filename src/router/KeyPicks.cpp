// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/KeyPicks.h"

#include "base/Game.h"
#include "router/Input.h"
#include "router/MapFocus.h"
#include "router/MapPointer.h"

namespace zolga {

namespace {
// The digit of a key of either row, or -1.
int Digit(int keyCode) {
  if (keyCode >= kKeyDigit0 && keyCode <= kKeyDigit9) return keyCode - kKeyDigit0;
  if (keyCode >= kKeyPad0 && keyCode <= kKeyPad9) return keyCode - kKeyPad0;
  return -1;
}

// The pointer over the middle of country n's marker, as the mouse would put it there.
bool MarkerCentre(const Game& g, int number, int& x, int& y) {
  if (number < 1 || number > kCountries) return false;
  const Country& c = g.s.country(number - 1);
  x = c.markerX + 4;
  y = c.markerY + 4;
  return true;
}

void Hover(Game& g, int number) {
  int x, y;
  if (MarkerCentre(g, number, x, y)) HoverAt(g, x, y);
}

void Pick(Game& g, int number) {
  int x, y;
  if (!MarkerCentre(g, number, x, y)) {
    // No such country: as a click beside every marker, but the strip says so.
    g.typed.unknown = number;
    return;
  }
  HoverAt(g, x, y);
  MapMouseDown(g, true, x, y);
}
}  // namespace

bool PickKey(Game& g, int keyCode) {
  TypedNumber typed = g.typed;
  g.typed = TypedNumber{};
  if (keyCode == kKeyEscape) {
    // A right click cancels wherever it does; elsewhere it does nothing, and so does Escape.
    MapMouseDown(g, false, 0, 0);
    return true;
  }
  // Digits pick only where the mouse could: no menu takes them, and no OK waits first.
  if (!WaitsForPick(g)) return false;
  const bool pending = typed.digit >= 0 && typed.phase == g.s.phase;
  if (keyCode == kKeyEnter) {
    if (!pending) return false;
    Pick(g, typed.digit);
    return true;
  }
  const int digit = Digit(keyCode);
  if (digit < 0) return false;
  if (pending) {
    Pick(g, typed.digit * 10 + digit);
  } else {
    g.typed = TypedNumber{digit, g.s.phase};
    // The label over the map names the country the digit so far stands for.
    Hover(g, digit);
  }
  return true;
}

}  // namespace zolga
