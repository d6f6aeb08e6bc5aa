// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen background tracks, each composed by one function.
#pragma once

#include <string_view>

#include "score.h"

namespace music {

Score composeTitle();            // Bgm01
Score composeBernekTheme();      // Bgm02
Score composeForce0Theme();      // Bgm03
Score composeForce1Theme();      // Bgm04
Score composeForce2Theme();      // Bgm05
Score composeForce3Theme();      // Bgm06
Score composePorkovBattle();     // Bgm07
Score composeForce3Battle();     // Bgm08
Score composeForce1Battle();     // Bgm09
Score composeForce2Battle();     // Bgm10
Score composeVerdakBattle();     // Bgm11
Score composeBernekBattle();     // Bgm12
Score composeForce0Battle();     // Bgm13
Score composeVictory();          // Bgm14
Score composeDefeat();           // Bgm15

struct TrackEntry {
  std::string_view fileName;
  Score (*compose)();
};

inline constexpr TrackEntry kTracks[] = {
    {"Bgm01.Dat", composeTitle},        {"Bgm02.Dat", composeBernekTheme},  {"Bgm03.Dat", composeForce0Theme},
    {"Bgm04.Dat", composeForce1Theme},  {"Bgm05.Dat", composeForce2Theme},  {"Bgm06.Dat", composeForce3Theme},
    {"Bgm07.Dat", composePorkovBattle}, {"Bgm08.Dat", composeForce3Battle}, {"Bgm09.Dat", composeForce1Battle},
    {"Bgm10.Dat", composeForce2Battle}, {"Bgm11.Dat", composeVerdakBattle}, {"Bgm12.Dat", composeBernekBattle},
    {"Bgm13.Dat", composeForce0Battle}, {"Bgm14.Dat", composeVictory},      {"Bgm15.Dat", composeDefeat},
};

}  // namespace music
