// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ruler prompt and the state, domestic and military command menus.

namespace zolga {

struct Game;

void PromptRuler(Game& g);
void ShowDomesticMenu(Game& g);
void ShowMilitaryMenu(Game& g);
void OnStateCommand(Game& g, int index);
void OnDomesticCommand(Game& g, int index);
void OnMilitaryCommand(Game& g, int index);

}  // namespace zolga
