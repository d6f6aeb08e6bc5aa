// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolga {

struct Game;

// The later steps of the domestic commands; the phase tells which step is due. In the
// transport dialog's phase, value is the gold (or -1 for 中止) and food and soldiers follow.
void DomesticStep(Game& g, int value, int food = 0, int soldiers = 0);

}  // namespace zolga
