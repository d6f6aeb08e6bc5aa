// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From the launch to the first country turn of a new game.

namespace zolga {

struct Game;

void FormLoad(Game& g);
// What the load event does once no other copy runs: the bare map and the title.
void OpenTitle(Game& g);
void ResetToTitle(Game& g);
// "はじめから" (index 0) opens the scenario menu; the router sends "データロード" to the file menu.
void SelectMode(Game& g, int index);
void SelectScenario(Game& g, int index);
void ProposeForce(Game& g, int country);
void AnswerForce(Game& g, int index);
void SelectLevel(Game& g, int index);
void FormUnload(Game& g);

}  // namespace zolga
