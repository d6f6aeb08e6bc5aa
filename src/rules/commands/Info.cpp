#include "commands/Info.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Ruler.h"
#include "model/NumberText.h"
#include "view/MapView.h"

namespace zolga {

namespace {
void ShowPage(Game& g, const std::string& text, int page) {
  ShowMessage(g, text);
  g.s.phase = page;
  ShowOkButton(g);
}

void FiguresPage(Game& g, int p) {
  GameState& s = g.s;
  if (p < 0 || p >= kCountries) return;
  s.targetCountry = p;
  const Country& c = s.country(p);
  const std::string text = Num(p + 1) + "番国（国王" + s.hero(c.king).name + "）の情報" + kCRLF + "金" + Num(c.gold) +
                           "　食糧" + Num(c.food) + kCRLF + "土地開発度" + Num(c.development) + "％　治安度" +
                           Num(c.publicOrder) + "％" + kCRLF + "兵士" + Num(c.soldiers) + "人　兵士訓練度" +
                           Num(c.training) + "％";
  ShowMessage(g, text);
  // The leader of the force that holds it on the left, its king on the right.
  DrawRulerPanel(g, c.owner + 1, c.king);
  s.phase = phase::InfoPage1;
  ShowOkButton(g);
}

void AbilitiesPage(Game& g) {
  const GameState& s = g.s;
  const Hero& k = s.hero(s.country(s.targetCountry).king);
  ShowPage(g,
           "国王" + k.name + "の能力" + kCRLF + "戦闘力" + Num(k.combat) + "　政治力" + Num(k.politics) + "　統率力" +
               Num(k.leadership) + kCRLF + "経験値" + Num(k.experience),
           phase::InfoPage2);
}

// Back to the turn under way: its own faces in the corner and the ruler prompt.
void Close(Game& g) {
  GameState& s = g.s;
  DrawRulerPanel(g, s.playerForce + 1, s.current().king);
  s.phase = phase::Command;
  PromptRuler(g);
}

void TrucePageOrClose(Game& g) {
  const GameState& s = g.s;
  const Country& c = s.country(s.targetCountry);
  if (c.truceMonths <= 0) return Close(g);
  const bool ours = c.owner == s.country(s.currentCountry).owner;
  ShowPage(g, "あと" + Num(c.truceMonths) + (ours ? "ケ月は侵攻されません" : "ケ月は侵攻できません"), phase::InfoPage3);
}
}  // namespace

void AskInfoTarget(Game& g) {
  HideMenuGroup(g.ui);
  ShowMessage(g, std::string("どこの国の情報ですか？") + kCRLF + "地図の中から該当する国を左クリックしてください" + kCRLF +
                     "（キャンセルは地図を右クリック）");
  g.s.phase = phase::InfoPick;
}

void InfoStep(Game& g, int value) {
  switch (g.s.phase) {
    case phase::InfoPick: FiguresPage(g, value); break;
    case phase::InfoPage1: AbilitiesPage(g); break;
    case phase::InfoPage2: TrucePageOrClose(g); break;
    case phase::InfoPage3: Close(g); break;
    default: break;
  }
}

}  // namespace zolga
