// SPDX-License-Identifier: GPL-3.0-or-later
// The strip's situations from the title to the user's own turn.
#include <stdlib.h>

#include "AdviceSituations.h"

namespace zolga::test {

namespace {
// A folder of the test's own, empty, for the autosave.
std::string FreshFolder() {
  // mkdtemp overwrites the six trailing X's in place, so the template has to be a writable string,
  // and the name returned is that of the folder really made.
  std::string path = (std::filesystem::temp_directory_path() / "zolga-situations-XXXXXX").string();
  // ADD_FAILURE records the failure and carries on. The fatal FAIL would not compile here, since
  // it returns nothing from a function that must return a string.
  if (mkdtemp(path.data()) == nullptr) ADD_FAILURE() << "no folder for the autosave";
  return path;
}

// Country 5 (index 4) of the first scenario: gold 3000, food 25000, development 55, public
// order 50, 3200 soldiers at training 80, king ザンバル; its neighbours are 3, 4, 6 and 8.
const std::string kFigures = "5番国　金3000　食糧25000　兵士3200人　開発55％　治安50％　訓練80％";
// Starts without its number, so that a row can put the refused country in front: "1" for index 0,
// "11" for index 10. The neighbours listed are those of country 5, so the text holds only while
// that country is acting.
const std::string kNotNeighbour = "番国は隣国ではありません（隣国：3、4、6、8番国）";

}  // namespace

// Each row holds a name, the steps that bring a Position there and the text expected. The steps
// count countries from 0 and the texts from 1, so Hover(4) is country 5. A row that changes that
// country's gold, food or development cannot expect kFigures, which quotes the scenario's own
// values.
std::vector<Situation> StartAndTurnSituations() {
  return {
      {"the title", [](Position& f) { f.Title(); },
       "はじめから：シナリオと英雄を選んで新しいゲームを始めます\nF6：ゲームの言語を選びます（Language）"},
      {"the load menu",
       [](Position& f) {
         f.Title();
         f.Press(fraMODE, 1);
       },
       "続けるファイルを選んでください"},
      {"the scenario menu",
       [](Position& f) {
         f.Title();
         f.Press(fraMODE, 0);
       },
       "シナリオを選んでください。20の国を3つか4つの勢力が争います\n"
       "F5：勢力ごとに形の違う印を付け、色に頼らずに見分けます"},
      // Zambal's six countries hold 1200 + 2000 + 1500 + 3200 + 1500 + 2000 soldiers.
      {"the hero pick, a force's country pointed at",
       [](Position& f) {
         f.HeroPick();
         f.Hover(4);
       },
       "ザンバル：6か国（1、2、3、5、6、7番国）　兵士11400人"},
      {"the hero pick, a first digit typed",
       [](Position& f) {
         f.HeroPick();
         // With twenty countries a 2 may be the whole number or the start of 20, so the digit
         // alone decides nothing and the strip offers both Enter and a second digit.
         KeyHandler(f.g, kKeyDigit0 + 2);
       },
       "入力中の番号2：Enterで2番国に決まります（続けて二桁目も入力できます）"},
      {"the hero's question",
       [](Position& f) {
         f.HeroPick();
         test::ClickCountry(f.g, 4);
       },
       "「可」でこの英雄に決め、「否」で選び直します\nザンバル：6か国（1、2、3、5、6、7番国）　兵士11400人"},
      {"the level menu",
       [](Position& f) {
         f.HeroPick();
         test::ClickCountry(f.g, 4);
         f.Yes();
       },
       "敵の英雄たちの賢さを選んでください（すべての敵に同じ）"},
      {"the ruler prompt",
       [](Position& f) {
         // The folder has to be in place before Turn, because the autosave is tried on the way to
         // the prompt. Without it the strip would report the failure that the next row expects.
         f.saves = f.t.platform.saves = FreshFolder();
         f.Turn();
       },
       kFigures + "\nコマンドを選んでください（数字キーでも選べます）"},
      // The test's own folder for saves can never be made.
      {"the ruler prompt, the autosave failed", [](Position& f) { f.Turn(); }, kFigures + "\n自動記録できませんでした"},
      // Politics 40 and no experience: a gain of 40 / 10 + 1 = 5, for 2 × 55 gold.
      {"land development pointed at, paid for",
       [](Position& f) {
         f.Turn();
         f.kingHere().politics = 40;
         f.kingHere().experience = 0;
         f.PointAt(0, fraSEIZI, 0);
       },
       "土地開発：金110で開発度55％→60％（手番終了）"},
      {"land development pointed at, short of gold",
       [](Position& f) {
         f.Turn();
         // Ten short of the 2 × 55 = 110 that development costs.
         f.here().gold = 100;
         f.PointAt(0, fraSEIZI, 0);
       },
       "土地開発：金110が要りますが、100しかありません"},
      {"land development pointed at, development full",
       [](Position& f) {
         f.Turn();
         // At 100 the price would be 200, which the 3000 gold covers, so only the full development
         // can be the reason given.
         f.here().development = 100;
         f.PointAt(0, fraSEIZI, 0);
       },
       "土地開発：開発度は100％で、これ以上あがりません"},
      // 3000 gold hires 300: training 3200/3500 × 80 + 300/3500 × 30 = 75.7, so 75.
      {"hiring pointed at",
       [](Position& f) {
         f.Turn();
         f.PointAt(1, fraGUNZI, 1);
       },
       "徴兵：1人につき金10、最大300人。全員なら兵士3500人　訓練度80％→75％（手番終了）"},
      {"the invasion pointed at, food enough",
       [](Position& f) {
         f.Turn();
         // An invasion takes 2 food for each soldier: 2 × 3200 = 6400, well within the 25000 held.
         f.PointAt(1, fraGUNZI, 0);
       },
       "侵攻：食糧6400（所持25000）を携えて、隣の敵国に攻め込みます"},
      {"the invasion pointed at, food short",
       [](Position& f) {
         f.Turn();
         f.here().food = 6000;
         f.PointAt(1, fraGUNZI, 0);
       },
       "侵攻：食糧6400が要りますが、6000しかありません"},
      {"the save menu",
       [](Position& f) {
         f.Turn();
         f.Press(fraKUNI, 4);
       },
       "記録するファイルを選んでください（前の記録は上書きされます）"},
      {"the destination pick", [](Position& f) { f.DestinationPick(); },
       "送り先の隣の自国をクリックするか、番号を入力してください（右クリック・Escで取り消し）\n" + kFigures},
      {"the destination pick, an own country far off pointed at",
       [](Position& f) {
         f.DestinationPick();
         // Country 1 belongs to the same force but does not border country 5, so the refusal is
         // for distance, not for the owner.
         f.Hover(0);
       },
       "1" + kNotNeighbour},
      {"the destination pick, an enemy pointed at",
       [](Position& f) {
         f.DestinationPick();
         // Country 4 does border country 5, which leaves its owner as the only ground for refusal.
         f.Hover(3);
       },
       "4番国は我が勢力の国ではありません"},
      {"the destination refused, OK waiting",
       [](Position& f) {
         f.DestinationPick();
         // Picking, unlike hovering, makes the refusal wait for OK, hence the second line.
         f.Pick(0);
       },
       "1" + kNotNeighbour + "\nＯＫで選び直します"},
      {"the kings' question",
       [](Position& f) {
         f.DestinationPick();
         // Country 3 is both own and a neighbour, so the pick is accepted and the question
         // follows.
         f.Pick(2);
       },
       "可：輸送を最後に「可」で決めたときだけ、二人の国王が入れ替わります"},
      {"the kings' question, No pointed at",
       [](Position& f) {
         f.DestinationPick();
         f.Pick(2);
         PointAtButton(f.g, fraKAHI, 1);
       },
       "否：国王はそのままで、送る金・食糧・兵士を決めます"},
      // Country 3 (index 2): gold 1200, food 10000, 1500 soldiers at training 10; nothing sent.
      {"the transport's question, the kings to change places", [](Position& f) { f.TransportTo(2, true); },
       "国王を入れ替え、3番国は金1200　食糧10000　兵士1500人　訓練度10％になります"},
      {"the transport's question, the kings to stay", [](Position& f) { f.TransportTo(2, false); },
       "3番国は　金1200　食糧10000　兵士1500人　訓練度10％になります"},
      {"the transport's question, No pointed at",
       [](Position& f) {
         f.TransportTo(2, true);
         PointAtButton(f.g, fraKAHI, 1);
       },
       "否：何も変えずにメニューに戻ります"},
      {"the target pick", [](Position& f) { f.InvadePick(); },
       "攻め込む隣の敵国をクリックするか、番号を入力してください（右クリック・Escで取り消し）\n" + kFigures},
      {"the target pick, an own country pointed at",
       [](Position& f) {
         f.InvadePick();
         f.Hover(2);
       },
       "3番国は我が勢力の国です"},
      {"the target pick, an enemy far off pointed at",
       [](Position& f) {
         f.InvadePick();
         // Country 11 is an enemy, so here distance alone rules it out.
         f.Hover(10);
       },
       "11" + kNotNeighbour},
      {"the target pick, an enemy under truce pointed at",
       [](Position& f) {
         f.InvadePick();
         // The truce is written straight into the country, and its 2 months come back in the text.
         f.country(3).truceMonths = 2;
         f.Hover(3);
       },
       "4番国は休戦中：あと2ケ月は侵攻できません"},
      {"the target refused for its truce, OK waiting",
       [](Position& f) {
         f.InvadePick();
         f.country(3).truceMonths = 2;
         f.Pick(3);
       },
       "4番国は休戦中：あと2ケ月は侵攻できません\nＯＫで選び直します"},
      {"the target pick, an open enemy pointed at",
       [](Position& f) {
         f.InvadePick();
         // Only the opening words are given here. The strikes that follow them are covered by
         // InvasionAdviceTest.
         f.Hover(3);
       },
       "4番国へ侵攻すると"},
      {"a command's result waiting for OK",
       [](Position& f) {
         f.Turn();
         f.Press(fraKUNI, 1);
         f.Press(fraGUNZI, 2);
         // The command is confirmed here, and the turn passes on only after OK.
         f.Yes();
       },
       "ＯＫで次の国の手番に移ります"},
  };
}

}  // namespace zolga::test
