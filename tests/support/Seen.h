// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the player can see of a game, or the game keeps for later, as one text to
// compare: the saved figures, the phase and the pick, the panel and the map label, OK,
// the frames and dialogs shown, and the message boxes. The window's repaint counts and
// the map's pixels are left out (compare those apart where they matter).
#include <string>

#include "save/SaveFormat.h"
#include "support/TestGame.h"

namespace zolga::test {

inline std::string Seen(const TestGame& t) {
  const Game& g = t.g;
  std::string out = WriteSave(g.s) + "|phase " + std::to_string(g.s.phase) + "|picked " +
                    std::to_string(g.s.pickedCountry) + "|target " + std::to_string(g.s.targetCountry) + "|" +
                    g.ui.lblMES.text + "|" + g.ui.lblMAPNO.text + "|" + g.ui.lblYEAR.text + g.ui.lblMONTH.text +
                    "|ok " + std::to_string(g.ui.okVisible) + "|wait " + std::to_string(g.ui.timWAIT);
  for (const Frame& f : g.ui.frames) out += f.visible ? "F" : "-";
  for (DialogId d : {DialogId::HEI, DialogId::KOME, DialogId::INPUT}) out += g.ui.dialog(d).open ? "D" : "-";
  for (const std::string& b : t.box.shown) out += "|box " + b;
  return out;
}

}  // namespace zolga::test
