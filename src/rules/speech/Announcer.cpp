// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Announcer.h"

#include "base/Game.h"
#include "base/Phases.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// The turn of a country is under way, from the next-turn step to its end.
bool InTurnCycle(int p) { return p >= phase::NextTurn && p < phase::Victory; }

void Add(std::string& words, const std::string& part) {
  if (part.empty()) return;
  if (!words.empty()) words += ' ';
  words += part;
}

std::string FirstLine(const std::string& advice) { return advice.substr(0, advice.find('\n')); }
}  // namespace

std::string SpokenText(const std::string& panelText) {
  std::string out;
  out.reserve(panelText.size());
  for (char ch : panelText) {
    if (ch == '\r') continue;
    if (ch == '\n') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string SpokenAdvice(const std::string& advice) {
  std::string out = SpokenText(advice);
  // The middle dot between figures, which a reader would name.
  const std::string dot = " \u00B7 ";
  for (std::size_t at = out.find(dot); at != std::string::npos; at = out.find(dot, at + 2)) out.replace(at, dot.size(), ", ");
  // The arrow from a figure to what it becomes, which a reader would name as an arrow.
  const std::string arrow = "\u2192";
  // TRANSLATORS: spoken for the strip's arrow from a figure to what it becomes ("50% → 57%").
  const std::string to = TrC("speech", "から");
  for (std::size_t at = out.find(arrow); at != std::string::npos; at = out.find(arrow, at)) {
    std::size_t from = at, until = at + arrow.size();
    while (from > 0 && out[from - 1] == ' ') --from;
    while (until < out.size() && out[until] == ' ') ++until;
    out.replace(from, until - from, ' ' + to + ' ');
  }
  return out;
}

std::string NextAnnouncement(const Game& g, SpeechMemo& memo) {
  std::string words;
  const GameState& s = g.s;
  // Waiting for the next turn, the panel still tells the last one: a computer's turn has
  // ended in the same step that began it, and the country it names is not the next one.
  if (s.phase == phase::NextTurn) {
    // Nothing noted: the turn of the next country has not begun.
  } else if (InTurnCycle(s.phase) && s.currentCountry != memo.turnCountry) {
    memo.turnCountry = s.currentCountry;
    // TRANSLATORS: spoken when a country's turn begins.
    memo.turn = FormatPlain(TrC("speech", "%1$d番国の手番"), {s.currentCountry + 1});
  } else if (!InTurnCycle(s.phase)) {
    memo.turnCountry = -1;
    memo.turn.clear();
  }
  const bool shown = g.ui.messageRepaints != memo.messages;
  memo.messages = g.ui.messageRepaints;
  if (shown) {
    const std::string message = SpokenText(g.ui.lblMES.text);
    if (message != memo.message) {
      memo.message = message;
      Add(words, memo.turn);
      memo.turn.clear();
      Add(words, message);
      // With a new message, the adviser's line on the moment, once.
      const std::string line = FirstLine(g.ui.aids.advice);
      if (line != memo.advice) {
        memo.advice = line;
        Add(words, SpokenAdvice(line));
      }
    }
  }
  if (g.chronicle.incomes() != memo.incomes) {
    memo.incomes = g.chronicle.incomes();
    Add(words, g.chronicle.latestIncome());
  }
  return words;
}

}  // namespace zolga
