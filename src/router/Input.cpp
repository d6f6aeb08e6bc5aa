// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/Input.h"

#include <array>

#include "base/Game.h"
#include "base/Phases.h"
#include "battle/Battle.h"
#include "commands/Ruler.h"
#include "flow/StartUp.h"
#include "router/KeyPicks.h"
#include "router/MapFocus.h"
#include "router/MapPointer.h"
#include "router/PhaseMachine.h"
#include "router/PromptGuard.h"
#include "save/Autosave.h"
#include "save/SaveSlots.h"

namespace zolga {

namespace {
constexpr int kLoadButton = 1;

// Click of comFILE(index): loads at the title, saves otherwise.
void FileClick(Game& g, int index) {
  if (g.s.phase == phase::Title) {
    LoadGame(g, index);
  } else {
    SaveGame(g, index, PromptRuler);
  }
}

// Checks nothing itself: Press calls it only after Clickable has passed the button.
void Route(Game& g, FrameId frame, int index) {
  switch (frame) {
    case fraMODE:
      if (index == kLoadButton) {
        ShowFileMenu(g, FileMenuUse::Load);
      } else if (index >= kContinueButton) {
        // Rebased to count from 0: a click on kContinueButton + 2 reaches ContinueGame as 2.
        ContinueGame(g, index - kContinueButton);
      } else {
        SelectMode(g, index);
      }
      break;
    case fraSENA: SelectScenario(g, index); break;
    case fraKAHI: YesNoClick(g, index); break;
    case fraLV: SelectLevel(g, index); break;
    case fraKUNI: OnStateCommand(g, index); break;
    case fraSEIZI: OnDomesticCommand(g, index); break;
    case fraGUNZI: OnMilitaryCommand(g, index); break;
    case fraIKUSA: BattleOrderClick(g, index); break;
    case fraFILE: FileClick(g, index); break;
    case kFrameCount: break;
  }
}

bool Clickable(const Display& ui, FrameId frame, int index) {
  if (ui.anyDialogOpen()) return false;
  const Frame& f = ui.frame(frame);
  // The range test comes before the cast and the indexing below, so a negative index or one past
  // the last button is refused, not read.
  if (!f.visible || index < 0 || index >= static_cast<int>(f.buttons.size())) return false;
  const Button& b = f.buttons[static_cast<std::size_t>(index)];
  return b.visible && b.enabled;
}

// The order in which the key handler looks for the visible menu.
constexpr std::array<FrameId, 9> kKeyOrder = {fraFILE, fraGUNZI, fraIKUSA, fraKAHI, fraKUNI,
                                              fraLV,   fraMODE,  fraSEIZI, fraSENA};

void Press(Game& g, FrameId frame, int index) {
  g.typed = TypedNumber{};
  if (Clickable(g.ui, frame, index)) Route(g, frame, index);
}

void Key(Game& g, int keyCode) {
  if (g.ui.anyDialogOpen()) return;
  // PickKey goes first because it owns Enter after a typed digit; without such a digit Enter
  // passes to MapFocusKey, which picks the focused country. Only what both leave reaches the menus
  // and OK.
  if (PickKey(g, keyCode)) return;
  if (MapFocusKey(g, keyCode)) return;
  int index;
  if (keyCode >= kKeyDigit1 && keyCode <= kKeyDigit9) {
    // Button indices count from 0: key 51 gives 2, and so does 99 on the keypad. Digit 0 matches
    // neither range and does nothing in the else branch.
    index = keyCode - kKeyDigit1;
  } else if (keyCode >= kKeyPad1 && keyCode <= kKeyPad9) {
    index = keyCode - kKeyPad1;
  } else {
    if (keyCode == kKeyEnter && g.ui.okVisible) OkClick(g);
    return;
  }
  for (FrameId f : kKeyOrder) {
    if (!g.ui.frame(f).visible) continue;
    // The first visible frame takes the digit; beyond its last button nothing happens.
    Press(g, f, index);
    return;
  }
}
}  // namespace

void PointAtButton(Game& g, FrameId frame, int index) {
  // A negative index clears frame and button together, which leaves the pad no button to press.
  g.ui.aids.pointedFrame = index < 0 ? -1 : static_cast<int>(frame);
  g.ui.aids.pointedButton = index < 0 ? -1 : index;
  RefreshAdvice(g);
}

void ClickButton(Game& g, FrameId frame, int index) {
  // Tested before anything changes, so a click the guard drops leaves a half-typed number as it
  // was.
  if (Guarded(g)) return;
  Press(g, frame, index);
  FollowPointer(g);
  RefreshAdvice(g, true);
}

void ClickOk(Game& g) {
  if (Guarded(g)) return;
  g.typed = TypedNumber{};
  if (!g.ui.anyDialogOpen() && g.ui.okVisible) OkClick(g);
  FollowPointer(g);
  RefreshAdvice(g, true);
}

void KeyHandler(Game& g, int keyCode) {
  if (Guarded(g)) return;
  Key(g, keyCode);
  // While a first digit is pending this returns at once, so the country PickKey hovered stays
  // named.
  FollowPointer(g);
  RefreshAdvice(g, true);
}

}  // namespace zolga
