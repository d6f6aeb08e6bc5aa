// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told without the player moving the focus: a change of turn, each
// new message, and with it the adviser's situational line (a battle day's forecast, a
// refusal's reason, a month's income) when that line is new. The desktop asks after every
// refresh while a screen reader listens; nothing is said twice.
#include <cstdint>
#include <string>

namespace zolga {

struct Game;

// What has been told so far.
struct SpeechMemo {
  std::uint64_t messages = 0;  // the message panel's shows seen (Display::messageRepaints)
  std::string message;         // the last message told
  std::string advice;          // the last situational line told
  int turnCountry = -1;        // the country whose turn was last noted
  std::string turn;            // a change of turn still to be told, with the next message
  std::uint64_t incomes = 0;   // the month ends' incomes told (Chronicle::incomes)
};

// The words to say now, or "" when nothing new has come. A first call on a fresh memo
// tells the message on the panel. A change of turn is told with the message that comes
// with it, so that a reader does not cut one short for the other.
std::string NextAnnouncement(const Game& g, SpeechMemo& memo);

// The message panel's text as one spoken line: its line ends become blanks.
std::string SpokenText(const std::string& panelText);
// The strip's words as a reader should say them: its lines one after the other, and the
// dots that set its figures apart read as the pauses they are.
std::string SpokenAdvice(const std::string& advice);

}  // namespace zolga
