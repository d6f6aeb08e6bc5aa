// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Info.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "base/Primitives.h"
#include "commands/Ruler.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/MapView.h"

namespace zolga {

namespace {
void ShowPage(Game& g, const std::string& text, int page) {
  ShowPrompt(g, text);
  g.s.phase = page;
  ShowOkButton(g);
}

void FiguresPage(Game& g, int p) {
  GameState& s = g.s;
  if (p < 0 || p >= kCountries) return;
  s.targetCountry = p;
  const Country& c = s.country(p);
  // TRANSLATORS: the first page of a country's information: %1$d is the country, %2$s
  // its king; then its gold, food, development (%), public order (%), soldiers and
  // training (%).
  ShowPrompt(
      g, Message(Tr("%1$d番国（国王%2$s）の情報\n金%3$d　食糧%4$d\n土地開発度%5$d％　治安度%6$d％\n"
                    "兵士%7$d人　兵士訓練度%8$d％"),
                 {p + 1, HeroName(s, c.king), c.gold, c.food, c.development, c.publicOrder, c.soldiers, c.training}));
  // The leader of the force that holds it on the left, its king on the right.
  DrawRulerPanel(g, c.owner + 1, c.king);
  s.phase = phase::InfoPage1;
  ShowOkButton(g);
}

void AbilitiesPage(Game& g) {
  const GameState& s = g.s;
  const int king = s.country(s.targetCountry).king;
  const Hero& k = s.hero(king);
  // TRANSLATORS: the second page of a country's information: its king %1$s, his combat,
  // politics and leadership, and his experience.
  ShowPage(g,
           Message(Tr("国王%1$sの能力\n戦闘力%2$d　政治力%3$d　統率力%4$d\n経験値%5$d"),
                   {HeroName(s, king), k.combat, k.politics, k.leadership, k.experience}),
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
  const auto months = static_cast<unsigned long>(c.truceMonths);
  // TRANSLATORS: the truce of a country of the player's force: %1$d months left.
  const char* truce = ours ? TrN("あと%1$dケ月は侵攻されません", "あと%1$dケ月は侵攻されません", months)
                           // TRANSLATORS: the truce of another force's country: %1$d months left.
                           : TrN("あと%1$dケ月は侵攻できません", "あと%1$dケ月は侵攻できません", months);
  ShowPage(g, Message(truce, {c.truceMonths}), phase::InfoPage3);
}
}  // namespace

void AskInfoTarget(Game& g) {
  HideMenuGroup(g.ui);
  ShowPrompt(g, Message(Tr("どこの国の情報ですか？\n地図の中から該当する国を左クリックしてください\n"
                           "（キャンセルは地図を右クリック）")));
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
