// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu frame's caption and button texts, as the window starts with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Display.h"

namespace zolga {
namespace {

// `name` ends up in the test's own name, so it must be unique in the table and made of letters,
// digits and underscores.
struct FrameTexts {
  const char* name;
  FrameId frame;
  const char* caption;
  std::vector<std::string> buttons;  // by index
};

class Captions : public ::testing::TestWithParam<FrameTexts> {};

TEST_P(Captions, MatchTheMenu) {
  const FrameTexts& c = GetParam();
  const Display ui = MakeStartupDisplay();
  const Frame& f = ui.frame(c.frame);
  EXPECT_EQ(f.caption, c.caption);
  std::vector<std::string> shown;
  // Collecting the captions first lets one comparison check their number, order and wording, and a
  // failure prints both lists whole.
  for (const Button& b : f.buttons) shown.push_back(b.caption);
  EXPECT_EQ(shown, c.buttons);
}

const FrameTexts kFrames[] = {
    {"fraMODE", fraMODE, "モード選択", {"はじめから", "データロード", "続きから", "前の自動記録", "前の自動記録"}},
    {"fraSENA", fraSENA, "シナリオ選択", {"序ゾルガ", "ロクセイ侵攻策", "フェブロの灯火", "三雄揃いし割拠す"}},
    {"fraKAHI", fraKAHI, "問可否", {"可", "否"}},
    {"fraLV", fraLV, "敵の思考", {"賢くない", "賢い", "英雄"}},
    {"fraKUNI", fraKUNI, "国政コマンド", {"政治", "軍事", "情報", "時機を待つ", "記録"}},
    {"fraSEIZI", fraSEIZI, "政治コマンド", {"土地開発", "市街視察", "移動・輸送", "食糧売却", "戻る"}},
    {"fraGUNZI", fraGUNZI, "軍事コマンド", {"侵攻", "徴兵", "訓練", "戻る"}},
    {"fraIKUSA", fraIKUSA, "指示", {"戦闘しろ", "撤退しろ", "防衛しろ"}},
    {"fraFILE", fraFILE, "ファイル", {"ファイル１", "ファイル２", "ファイル３", "キャンセル"}},
};
// When kFrameCount grows, the build stops here until the new frame has its row.
static_assert(std::size(kFrames) == kFrameCount, "a row for every menu frame");

// The last argument names each case after its row instead of its position: the first one runs as
// Frames/Captions.MatchTheMenu/fraMODE.
INSTANTIATE_TEST_SUITE_P(Frames, Captions, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameTexts>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zolga
