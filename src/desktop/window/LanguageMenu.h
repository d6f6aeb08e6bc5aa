// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language menu (F6): one button for each of the game's languages, each under its
// own name in its own face; a language without a catalog here is shown but cannot be
// chosen. The choice is kept in the settings and taken at the next start: the game's
// texts, faces and pictures are all set up before its first window, so the menu says so
// rather than re-wording the window under the player.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "text/Translate.h"

namespace zolga::desktop {

// The menu's texts: it lays itself out to them.
inline constexpr const char* kLanguageMenuTitle = N_("言語");
inline constexpr const char* kLanguageMenuAsk = N_("ゲームの言語を選んでください（Language）");
// TRANSLATORS: %1$s is the chosen language's own name ("Deutsch", "한국어").
inline constexpr const char* kLanguageMenuNote = N_("次に起動したときから%1$sで遊びます。");

class LanguageMenu : public QDialog {
 public:
  // `available`: the languages with a catalog (Japanese needs none); `current`: the one
  // in use.
  LanguageMenu(const std::vector<std::string>& available, const std::string& current, int zoom, QWidget* parent);

  QPushButton* button(const std::string& code) const;
  QString note() const { return note_->text(); }

 private:
  void choose(const std::string& code, const char* name);

  std::vector<std::pair<std::string, QPushButton*>> buttons_;
  QLabel* note_;
};

// The languages this run can offer: Japanese and those with a catalog beside the program.
std::vector<std::string> OfferedLanguages();

}  // namespace zolga::desktop
