// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/OpenClose.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "flow/StartUp.h"
#include "model/Calendar.h"
#include "save/Autosave.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// From the first country turn to the last result; not the title, the setting up of a
// new game, nor the ending once the game is decided.
bool GameUnderWay(const Game& g) { return g.s.phase >= phase::NextTurn && g.s.phase < phase::Victory; }

std::string ResumeQuestion(const Game& g) {
  if (!g.autosave.written)
    return Tr("今はゲームを記録できません。\nこのゲームはまだ自動記録されていません。\nゲームを終了しますか？");
  // TRANSLATORS: asked when the window is closed where the game cannot be saved: %1$s is
  // the date and %2$s the number of the country whose turn the last autosave begins.
  return Format(Tr("今はゲームを記録できません。\n終了すると、次は最後の自動記録\n（%1$s・%2$s番国の手番のはじめ）から"
                   "再開します。\nゲームを終了しますか？"),
                {CalendarText(g.autosave.year, g.autosave.month), std::to_string(g.autosave.country + 1)});
}
}  // namespace

void LoadEvent(Game& g) {
  FormLoad(g);
  OfferContinue(g);
}

bool MayClose(Game& g) {
  MessageBox& box = *g.io.messageBox;
  if (SaveAllowed(g))
    return WriteAutosave(g) || box.ask(Tr("ゲームを自動記録できませんでした。\nゲームを終了しますか？"));
  if (!GameUnderWay(g)) return true;
  if (!box.ask(ResumeQuestion(g))) return false;
  // The game goes on while the box asks, and may have come to a turn that can be saved.
  SaveBeforeTheEnd(g);
  return true;
}

void SaveBeforeTheEnd(Game& g) {
  if (SaveAllowed(g)) WriteAutosave(g);
}

}  // namespace zolga
