// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the English game shows, each gathered from a fresh game set up for its
// widest arguments (WorstCase.h): the panel's messages with whether OK is shown under
// them, and the other texts (message boxes, captions, labels, dialog rows).
#include <QFont>
#include <string>
#include <vector>

namespace zolga::test {

struct Shown {
  std::string where;
  std::string text;
  bool okVisible;
};

struct EnglishTexts {
  std::vector<Shown> panel;
  std::vector<std::string> others;
};

// The message panel's type in the language in use.
QFont PanelFont();

EnglishTexts GatherEnglishTexts();

// The adviser strip's lines, one of each shape, from the phases and the buttons it speaks of.
std::vector<std::string> GatherEnglishAdvice();

}  // namespace zolga::test
