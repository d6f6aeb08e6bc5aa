// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zolga {

struct Game;

// The later steps of the military commands; the phase tells which step is due.
void MilitaryStep(Game& g, int value);

}  // namespace zolga
