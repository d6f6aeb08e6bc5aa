// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes in a save slot either load into a playable state or leave the state as it was.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/GameState.h"
#include "model/Invariants.h"
#include "model/Scenarios.h"
#include "save/SaveFormat.h"

namespace {

// A game in progress with figures a failed load must not disturb.
zolga::GameState Baseline() {
  zolga::GameState s;
  zolga::SetUpScenario(s, 1);
  s.playerForce = 2;
  s.currentCountry = 7;
  s.aiLevel = 1;
  s.country(4).truceMonths = 2;
  s.hero(3).experience = 120;
  s.hero(18).experience = 5;
  return s;
}

void Fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zolga::GameState baseline = Baseline();
  static const std::string baselineText = zolga::WriteSave(baseline);
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  zolga::GameState s = baseline;
  if (!zolga::ParseSave(text, s)) {
    if (zolga::WriteSave(s) != baselineText || s.phase != baseline.phase) Fail("a refused file changed the state");
    return 0;
  }
  if (!zolga::CheckInvariants(s).empty()) Fail("a loaded file broke the rules");
  // What loads must save and load again to the same bytes.
  const std::string saved = zolga::WriteSave(s);
  zolga::GameState again = baseline;
  if (!zolga::ParseSave(saved, again) || zolga::WriteSave(again) != saved) Fail("save after load does not round-trip");
  return 0;
}
