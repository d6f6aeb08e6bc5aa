// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings' chart in words, for a reader who cannot see its lines: each force's
// latest countries, soldiers, gold and food, and how far each has moved over the last
// twelve months the history holds.
#include <string>

namespace zolga {

class History;
struct GameState;

// How many months back the change is counted from: twelve, or fewer while the history
// is younger; 0 with one month or none.
int HistorySpan(const History& h);

// "Year 1561, month 4, change over 12 months. Zanbal's force: countries 5 (+2), soldiers
// 3000 (-500), gold 1200 (+300), food 5000 (+1000). ..." With one month held only the
// figures; with none, that nothing is recorded yet.
std::string DescribeHistory(const History& h, const GameState& s);

}  // namespace zolga
