// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Display.h"

#include <initializer_list>

#include "model/World.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// Builds the display's starting state from a constant table and later switches its menu frames.
// MakeStartupDisplay walks the table once and translates each caption as it copies it, so the
// table itself holds only catalog keys. Menu changes after that touch nothing but the visible
// flags of the kMenuGroup frames.
struct FrameLayout {
  FrameId id;
  const char* caption;
  std::initializer_list<const char*> buttons;
  bool visibleAtStart;
  const char* buttonContext = nullptr;  // the catalog's context of the button captions
};

// A button's place in its row is its index, so a new one must not shift those before it:
// kContinueButton, 2, is fraMODE's third.
const FrameLayout kFrames[] = {
    {fraMODE, N_("モード選択"), {N_("はじめから"), N_("データロード"), N_("続きから"), N_("前の自動記録"), N_("前の自動記録")}, true},
    {fraSENA,
     N_("シナリオ選択"),
     {NC_("scenario", "序ゾルガ"), NC_("scenario", "ロクセイ侵攻策"), NC_("scenario", "フェブロの灯火"),
      NC_("scenario", "三雄揃いし割拠す")},
     true,
     "scenario"},
    {fraKAHI, N_("問可否"), {N_("可"), N_("否")}, true},
    {fraLV, N_("敵の思考"), {N_("賢くない"), N_("賢い"), N_("英雄")}, false},
    {fraKUNI, N_("国政コマンド"), {N_("政治"), N_("軍事"), N_("情報"), N_("時機を待つ"), N_("記録")}, true},
    {fraSEIZI,
     N_("政治コマンド"),
     {N_("土地開発"), N_("市街視察"), N_("移動・輸送"), N_("食糧売却"), N_("戻る")},
     true},
    {fraGUNZI, N_("軍事コマンド"), {N_("侵攻"), N_("徴兵"), N_("訓練"), N_("戻る")}, true},
    {fraIKUSA, N_("指示"), {N_("戦闘しろ"), N_("撤退しろ"), N_("防衛しろ")}, false},
    {fraFILE, N_("ファイル"), {N_("ファイル１"), N_("ファイル２"), N_("ファイル３"), N_("キャンセル")}, false},
};
}  // namespace

Display MakeStartupDisplay() {
  Display ui;
  for (const FrameLayout& l : kFrames) {
    Frame& f = ui.frame(l.id);
    f.caption = Tr(l.caption);
    f.visible = l.visibleAtStart;
    for (const char* b : l.buttons)
      f.buttons.push_back(Button{l.buttonContext ? TrC(l.buttonContext, b) : Tr(b), true, true, {}});
  }
  // Hides indices 2, 3 and 4; the loop above must have pushed fraMODE's five buttons first.
  for (int b = kContinueButton; b < kOlderAutosaveButton + kOlderAutosaveButtons; ++b)
    ui.frame(fraMODE).buttons[static_cast<std::size_t>(b)].visible = false;
  ui.picMAIN = Surface(kMapWidth, kMapHeight, 0);
  ui.frmHEI.rows.resize(1);
  ui.frmKOME.rows.resize(1);
  ui.frmINPUT.rows.resize(3);
  return ui;
}

void HideMenuGroup(Display& ui) {
  for (FrameId f : kMenuGroup) ui.frame(f).visible = false;
}

// Passing a frame outside the group, such as fraLV, hides all six.
void ShowOnlyMenu(Display& ui, FrameId shown) {
  for (FrameId f : kMenuGroup) ui.frame(f).visible = (f == shown);
}

}  // namespace zolga
