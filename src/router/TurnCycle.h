// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every month each country takes one turn, in index order: the user's or a computer's.

namespace zolga {

struct Game;

void CountryTurn(Game& g);

}  // namespace zolga
