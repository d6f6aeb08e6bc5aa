// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolga {

struct Game;

void AskInfoTarget(Game& g);
void InfoStep(Game& g, int value);

}  // namespace zolga
