// SPDX-License-Identifier: GPL-3.0-or-later
#include "advice/Advice.h"

#include "advice/AdviceParts.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
bool OwnTurn(const GameState& s) {
  if (s.current().owner != s.playerForce) return false;
  return (s.phase >= phase::Command && s.phase <= phase::InvadeConfirm) ||
         (s.phase >= phase::InfoPick && s.phase <= phase::InfoPage3) || s.phase == phase::ResultShown;
}

// A country's number typed on the keyboard: the digit so far, or a number of no country.
std::string TypedLine(const Game& g) {
  const TypedNumber& t = g.typed;
  // TRANSLATORS: a whole number typed where the game waits for a country names none.
  if (t.unknown >= 0) return FormatPlain(Tr("%1$d番国はありません"), {t.unknown});
  if (t.digit >= 0 && t.phase == g.s.phase)
    // TRANSLATORS: the first digit %1$d of a country's number has been typed.
    return FormatPlain(Tr("入力中の番号%1$d：Enterで%1$d番国に決まります（続けて二桁目も入力できます）"), {t.digit});
  return {};
}

// The OK after a battle the user defended, in the attacker's turn: a fallen leader takes
// every country of the user's force with him.
std::string AfterDefenceAdvice(const GameState& s) {
  for (const Country& c : s.countries)
    if (c.owner == s.playerForce) return Tr("ＯＫで次の国の手番に移ります");
  return Tr("ＯＫで次へ進みます。我が勢力の国はもうありません");
}

std::string PhaseAdvice(const Game& g) {
  const GameState& s = g.s;
  if (s.phase <= phase::AnswerForce) return StartAdvice(g);
  if (s.phase >= phase::BattleDeclared && s.phase <= phase::DefenderOrder) return BattleAdvice(g);
  if (s.phase == phase::Settlement) return SettlementAdvice(s);
  if (OwnTurn(s)) return CommandAdvice(g);
  // Only a battle the user fought leaves a result for his OK in another country's turn.
  if (s.phase == phase::ResultShown && g.ui.okVisible) return AfterDefenceAdvice(s);
  return {};
}

// Replaces the second line (or adds one) by `line`.
std::string WithLastLine(const std::string& advice, const std::string& line) {
  return Lines(advice.substr(0, advice.find('\n')), line);
}
}  // namespace

std::string Lines(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  if (second.empty()) return first;
  return first + '\n' + second;
}

std::string PickWords(const Game& g, const char* keys, const char* pad) {
  const InputDevice d = g.ui.aids.device;
  if (d == InputDevice::Keys) return keys;
  return FormatPlain(pad, {PadButtonName(d, PadButton::A), PadButtonName(d, PadButton::B)});
}

int Pointed(const Game& g, FrameId f) {
  const Aids& aids = g.ui.aids;
  if (aids.pointedFrame != static_cast<int>(f) || !g.ui.frame(f).visible) return -1;
  const std::vector<Button>& buttons = g.ui.frame(f).buttons;
  if (aids.pointedButton < 0 || aids.pointedButton >= static_cast<int>(buttons.size())) return -1;
  return buttons[static_cast<std::size_t>(aids.pointedButton)].visible ? aids.pointedButton : -1;
}

int Hovered(const Game& g) {
  const int c = g.s.pickedCountry;
  return c >= 0 && c < kCountries && !g.ui.lblMAPNO.text.empty() ? c : -1;
}

std::string AdviceFor(const Game& g, bool showIncome, bool showAutosaveFailure) {
  std::string advice = PhaseAdvice(g);
  if (const std::string typed = TypedLine(g); !typed.empty()) advice = WithLastLine(advice, typed);
  // The month's income gives way to the button the player points at.
  if (showIncome && !g.chronicle.latestIncome().empty() && g.ui.aids.pointedButton < 0)
    advice = WithLastLine(advice, g.chronicle.latestIncome());
  // A failed autosave is told where no button is pointed at: the player may want to
  // save by hand, and a pointed button's words are what he asks for.
  if (showAutosaveFailure && g.ui.aids.pointedButton < 0) advice = WithLastLine(advice, Tr("自動記録できませんでした"));
  return advice;
}

}  // namespace zolga
