// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/PadInput.h"

#include <array>
#include <cstdlib>

#include "base/Game.h"
#include "router/Input.h"
#include "router/MapFocus.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// The layout, in the order the handbook lists it.
constexpr std::array<PadBinding, 11> kLayout = {{
    {PadButton::Up, PadAction::Up, N_("フォーカスを上へ：メニューの前のボタン、地図では上の隣国、ダイアログでは前のスライダー")},
    {PadButton::Down, PadAction::Down, N_("フォーカスを下へ：メニューの次のボタン、地図では下の隣国、ダイアログでは次のスライダー")},
    {PadButton::Left, PadAction::Left, N_("地図では左の隣国へ；ダイアログではスライダーを1目盛り減らす")},
    {PadButton::Right, PadAction::Right, N_("地図では右の隣国へ；ダイアログではスライダーを1目盛り増やす")},
    {PadButton::A, PadAction::Press, N_("フォーカスのあるボタンを押す・ＯＫ・地図ではフォーカスの国を選ぶ")},
    {PadButton::B, PadAction::Back, N_("戻る：Escや右クリックと同じ；ダイアログでは「中止」")},
    {PadButton::LeftShoulder, PadAction::TenLess, N_("ダイアログでスライダーを10目盛り減らす")},
    {PadButton::RightShoulder, PadAction::TenMore, N_("ダイアログでスライダーを10目盛り増やす")},
    {PadButton::Y, PadAction::All, N_("ダイアログで「全部」")},
    {PadButton::Start, PadAction::Handbook, N_("この取扱説明書を開く・閉じる")},
    {PadButton::Back, PadAction::Standings, N_("戦況（F3）を開く・閉じる")},
}};
// The dialog open now, if any.
std::optional<DialogId> OpenDialog(const Game& g) {
  for (DialogId d : {DialogId::HEI, DialogId::KOME, DialogId::INPUT})
    if (g.ui.dialog(d).open) return d;
  return std::nullopt;
}

// Takes plain ints because aids.pointedFrame and pointedButton hold -1 for none; both are
// range-tested before they index anything. An open dialog is not looked for, as PadAct deals with
// that first.
bool Pressable(const Display& ui, int frame, int index) {
  if (frame < 0 || frame >= kFrameCount) return false;
  const Frame& f = ui.frames[static_cast<std::size_t>(frame)];
  if (!f.visible || index < 0 || index >= static_cast<int>(f.buttons.size())) return false;
  const Button& b = f.buttons[static_cast<std::size_t>(index)];
  return b.visible && b.enabled;
}

// The menu buttons one could press now, frame by frame, top to bottom.
std::vector<std::array<int, 2>> MenuButtons(const Display& ui) {
  std::vector<std::array<int, 2>> all;
  for (int f = 0; f < kFrameCount; ++f)
    for (int i = 0; i < static_cast<int>(ui.frames[static_cast<std::size_t>(f)].buttons.size()); ++i)
      if (Pressable(ui, f, i)) all.push_back({f, i});
  return all;
}

// Up and down through the menus' buttons; from none, down comes to the first and up to the last.
void StepMenu(Game& g, int step) {
  // The current place is read from pointedFrame and pointedButton, which PointAtButton sets for
  // the mouse too, so the pad goes on from the button last pointed at. If that one can no longer
  // be pressed, at stays -1.
  const auto all = MenuButtons(g.ui);
  if (all.empty()) return;
  const int n = static_cast<int>(all.size());
  int at = -1;
  for (int k = 0; k < n; ++k)
    if (all[static_cast<std::size_t>(k)] == std::array<int, 2>{g.ui.aids.pointedFrame, g.ui.aids.pointedButton}) at = k;
  // Wraps at both ends; adding n keeps the left side of % from going negative. With n = 4, down
  // from 3 gives 8 % 4 = 0 and up from 0 gives 3 % 4 = 3.
  const int next = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
  const auto& b = all[static_cast<std::size_t>(next)];
  PointAtButton(g, static_cast<FrameId>(b[0]), b[1]);
}

// Turns each action into a key DialogKey already knows, so pad and keyboard share one path through
// the dialog.
bool InDialog(Game& g, DialogId d, PadAction a) {
  switch (a) {
    case PadAction::Up: DialogKey(g, d, kKeyTab, true); return true;
    case PadAction::Down: DialogKey(g, d, kKeyTab); return true;
    case PadAction::Left: DialogKey(g, d, kKeyLeft); return true;
    case PadAction::Right: DialogKey(g, d, kKeyRight); return true;
    case PadAction::TenLess: DialogKey(g, d, kKeyPageDown); return true;
    case PadAction::TenMore: DialogKey(g, d, kKeyPageUp); return true;
    case PadAction::All: DialogKey(g, d, kKeyEnd); return true;
    case PadAction::Press: DialogKey(g, d, kKeyEnter); return true;
    case PadAction::Back: DialogKey(g, d, kKeyEscape); return true;
    case PadAction::Handbook:
    case PadAction::Standings: return false;
  }
  return false;
}

// Indexed by the value of a PadAction, so it must keep the order of that enum's first four names:
// Up, Down, Left, Right.
constexpr std::array<int, 4> kArrows = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
}  // namespace

std::span<const PadBinding> PadLayout() { return kLayout; }

std::optional<PadAction> PadActionOf(PadButton b) {
  for (const PadBinding& p : PadLayout())
    if (p.button == b) return p.action;
  return std::nullopt;
}

bool PadPress(Game& g, InputDevice family, PadButton b) {
  const auto a = PadActionOf(b);
  // A button missing from the layout reports true, so the window does not take it for an aid of
  // its own.
  return a ? PadAct(g, family, *a) : true;
}

// Offers the action to one taker after another: the window's aids, an open dialog, a pick on the
// map, then menus and OK. The order matters because the same arrow or A means something else to
// each.
bool PadAct(Game& g, InputDevice family, PadAction a) {
  // Set before anything below words the strip again, and kept even when false is returned.
  g.ui.aids.device = family;
  if (a == PadAction::Handbook || a == PadAction::Standings) {
    RefreshAdvice(g);
    return false;
  }
  if (const auto d = OpenDialog(g)) return InDialog(g, *d, a);
  const bool arrow = a == PadAction::Up || a == PadAction::Down || a == PadAction::Left || a == PadAction::Right;
  if (WaitsForPick(g)) {
    // The map's focus takes the arrows and A, as it takes the keys.
    if (arrow) return MapFocusKey(g, kArrows[static_cast<std::size_t>(a)]), RefreshAdvice(g), true;
    // Goes through KeyHandler as Enter, so a number half typed on the keyboard wins over the
    // focus: after a typed 7, A picks country 7.
    if (a == PadAction::Press) return KeyHandler(g, kKeyEnter), true;
  }
  switch (a) {
    case PadAction::Up: StepMenu(g, -1); break;
    case PadAction::Down: StepMenu(g, 1); break;
    case PadAction::Press:
      // OK comes before the pointed button when both could be pressed.
      if (g.ui.okVisible) {
        ClickOk(g);
      } else if (Pressable(g.ui, g.ui.aids.pointedFrame, g.ui.aids.pointedButton)) {
        ClickButton(g, static_cast<FrameId>(g.ui.aids.pointedFrame), g.ui.aids.pointedButton);
      }
      break;
    case PadAction::Back:
      // Asked first, because false is what lets the window use B for its own aid.
      if (!EscapeActs(g)) return RefreshAdvice(g), false;
      KeyHandler(g, kKeyEscape);
      break;
    default: break;
  }
  RefreshAdvice(g);
  return true;
}

void PadStick(Game& g, InputDevice family, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  if (!OpenDialog(g) && WaitsForPick(g)) {
    // PadAct is bypassed on this path, so the device is recorded here.
    g.ui.aids.device = family;
    // The stick's own direction, not the nearest of four.
    MapFocusToward(g, dx, dy);
    RefreshAdvice(g);
    return;
  }
  // On a tie the vertical wins: (3, -3) counts as Up, while (5, 2) counts as Right.
  if (std::abs(dy) >= std::abs(dx)) {
    PadAct(g, family, dy < 0 ? PadAction::Up : PadAction::Down);
  } else {
    PadAct(g, family, dx < 0 ? PadAction::Left : PadAction::Right);
  }
}

void KeysUsed(Game& g) {
  // Keeps repeated calls cheap: the strip is worded again only when the device changes.
  if (g.ui.aids.device == InputDevice::Keys) return;
  g.ui.aids.device = InputDevice::Keys;
  RefreshAdvice(g);
}

}  // namespace zolga
