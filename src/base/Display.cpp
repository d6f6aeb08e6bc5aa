#include "base/Display.h"

#include <initializer_list>

#include "model/World.h"

namespace zolga {

namespace {
struct FrameLayout {
  FrameId id;
  const char* caption;
  std::initializer_list<const char*> buttons;
  bool visibleAtStart;
};

const FrameLayout kFrames[] = {
    {fraMODE, "モード選択", {"はじめから", "データロード"}, true},
    {fraSENA, "シナリオ選択", {"序ゾルガ", "ロクセイ侵攻策", "フェブロの灯火", "三雄揃いし割拠す"}, true},
    {fraKAHI, "問可否", {"可", "否"}, true},
    {fraLV, "敵の思考", {"賢くない", "賢い", "英雄"}, false},
    {fraKUNI, "国政コマンド", {"政治", "軍事", "情報", "時機を待つ", "記録"}, true},
    {fraSEIZI, "政治コマンド", {"土地開発", "市街視察", "移動・輸送", "食糧売却", "戻る"}, true},
    {fraGUNZI, "軍事コマンド", {"侵攻", "徴兵", "訓練", "戻る"}, true},
    {fraIKUSA, "指示", {"戦闘しろ", "撤退しろ", "防衛しろ"}, false},
    {fraFILE, "ファイル", {"ファイル１", "ファイル２", "ファイル３", "キャンセル"}, false},
};
}  // namespace

Display MakeStartupDisplay() {
  Display ui;
  for (const FrameLayout& l : kFrames) {
    Frame& f = ui.frame(l.id);
    f.caption = l.caption;
    f.visible = l.visibleAtStart;
    for (const char* b : l.buttons) f.buttons.push_back(Button{b, true, true, {}});
  }
  ui.picMAIN = Surface(kMapWidth, kMapHeight, 0);
  ui.frmHEI.rows.resize(1);
  ui.frmKOME.rows.resize(1);
  ui.frmINPUT.rows.resize(3);
  return ui;
}

void HideMenuGroup(Display& ui) {
  for (FrameId f : kMenuGroup) ui.frame(f).visible = false;
}

void ShowOnlyMenu(Display& ui, FrameId shown) {
  for (FrameId f : kMenuGroup) ui.frame(f).visible = (f == shown);
}

}  // namespace zolga
