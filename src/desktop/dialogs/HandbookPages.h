// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook's pages and the page that fits what the game is doing. The pages are
// Markdown, one file per page and language, compiled in under qrc:/handbook/<language>/.
#include <QString>
#include <QUrl>
#include <array>

namespace zolga {
struct Display;
}

namespace zolga::desktop {

// The pages in the order of the contents; each is "<stem>.md" in every language.
inline constexpr std::array<const char*, 13> kHandbookPages = {
    "index",   "first-game", "map-and-turn", "commands", "dialogs",  "figures",      "battles",
    "computer", "victory",   "saving",       "controls", "settings", "without-sight"};

// Where F1 opens the handbook: a page, and a second-level heading on it (0 for its top).
struct HandbookPlace {
  const char* page;
  int section = 0;
  bool operator==(const HandbookPlace&) const = default;
};

// The pad's table while a pad was used last; else the place that fits the phase, the
// dialog open and the end of the game: the first game at the title, the commands in a
// ruler prompt and its menus, the dialog's own section in a quantity dialog, the battles in a battle, victory in the staff roll, defeat once
// the user's force has lost.
HandbookPlace PlaceFor(int phase, const Display& ui, bool defeated);

// qrc:/handbook/<language>/<page>.md, the language the game speaks when it has pages,
// else English.
QUrl HandbookUrl(const char* page);
// The language of the handbook shown.
QString HandbookLanguage();

// The page's Markdown as the window shows it: the marks that tie its numbers to the rules'
// constants taken out.
QString ReadablePage(const QString& markdown);

}  // namespace zolga::desktop
