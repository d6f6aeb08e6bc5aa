// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "advice/AdviceParts.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "model/Calendar.h"
#include "model/Scenarios.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// A force's share of all soldiers at the start, from which it plays easy, fair or hard.
constexpr double kEasyShare = 0.3;
constexpr double kFairShare = 0.2;

const char* LeaderName(int force) { return TrC("hero", HeroRoster[static_cast<std::size_t>(force + 1)].name.data()); }

// The countries and soldiers of each force in a list of countries.
struct Holding {
  int countries = 0;
  long long soldiers = 0;
  std::string numbers;
};
template <typename Countries>
std::array<Holding, kForces> Holdings(const Countries& countries) {
  std::array<Holding, kForces> h{};
  for (int i = 0; i < kCountries; ++i) {
    const auto& c = countries[static_cast<std::size_t>(i)];
    if (c.owner < 0 || c.owner >= kForces) continue;
    Holding& f = h[static_cast<std::size_t>(c.owner)];
    ++f.countries;
    f.soldiers += c.soldiers;
    if (!f.numbers.empty()) f.numbers += Tr("、");
    f.numbers += std::to_string(i + 1);
  }
  return h;
}

std::string ScenarioLines(int n) {
  const Scenario& sc = Scenarios[static_cast<std::size_t>(n)];
  const std::array<Holding, kForces> held = Holdings(sc.countries);
  long long all = 0;
  for (const Holding& f : held) all += f.soldiers;
  std::string countries, soldiers;
  for (int f = 0; f < kForces; ++f) {
    const Holding& h = held[static_cast<std::size_t>(f)];
    if (h.countries == 0) continue;
    if (!countries.empty()) {
      countries += Tr("、");
      soldiers += Tr("、");
    }
    // TRANSLATORS: a force of a scenario and the number of its countries.
    countries += FormatPlain(Tr("%1$s%2$d"), {LeaderName(f), h.countries});
    const double share = all > 0 ? static_cast<double>(h.soldiers) / static_cast<double>(all) : 0;
    // TRANSLATORS: how hard a scenario plays for a force: easy, fair or hard.
    const char* how = share >= kEasyShare ? Tr("易しい") : share >= kFairShare ? Tr("普通") : Tr("難しい");
    // TRANSLATORS: a force of a scenario, its soldiers, and how hard the scenario is for it.
    soldiers += FormatPlain(Tr("%1$s%2$d（%3$s）"), {LeaderName(f), h.soldiers, how});
  }
  // TRANSLATORS: a scenario: its title %1$s, the year %2$d and month %3$d it starts in,
  // and each force with the number of its countries (%4$s).
  return Lines(FormatPlain(Tr("%1$s（%2$d年%3$d月）　国数：%4$s"),
                      {TrC("scenario", sc.title.data()), sc.year, sc.month + 1, countries}),
               // TRANSLATORS: each force of the scenario with its soldiers and how hard it plays (%1$s).
               FormatPlain(Tr("兵士：%1$s"), {soldiers}));
}

std::string ForceLine(const GameState& s, int force) {
  const Holding h = Holdings(s.countries)[static_cast<std::size_t>(force)];
  // TRANSLATORS: the number of a force's countries, inside the line of the hero choice.
  const std::string countries = FormatPlain(TrN("%1$dか国", "%1$dか国", Count(h.countries)), {h.countries});
  // TRANSLATORS: a force in the hero choice: its leader %1$s, its countries (%2$s, as
  // "3 countries"), their numbers %3$s and its %4$d soldiers.
  return FormatPlain(TrN("%1$s：%2$s（%3$s番国）　兵士%4$d人", "%1$s：%2$s（%3$s番国）　兵士%4$d人", Count(h.soldiers)),
                     {LeaderName(force), countries, h.numbers, h.soldiers});
}

std::string LevelLine(int level) {
  switch (level) {
    case 0: return Tr("賢くない：兵の最も少ない隣国が自分より弱い敵のときだけ攻めます。兵は前線でしか雇いません");
    case 1:
      return Tr(
          "賢い：自分より弱い敵国を運で選んで攻めます。倍を超える兵の敵が隣にいれば攻めず、攻められた味方を助けます");
    case 2:
      return Tr(
          "英雄：十分に強いとき最も弱い敵国を攻め、前線に兵2000人を揃え、後方から兵・金・良い国王を前線へ送ります");
    default: return Tr("敵の英雄たちの賢さを選んでください（すべての敵に同じ）");
  }
}

std::string ModeLine(int button) {
  switch (button) {
    case 0: return Tr("はじめから：シナリオと英雄を選んで新しいゲームを始めます");
    case 1: return Tr("データロード：ファイルに記録したゲームを続けます");
    case 2: return Tr("続きから：最後に自動記録したところからゲームを続けます");
    default: return {};
  }
}

// Where the forces first show on the map, the key that tells them apart without colour.
std::string MarksLine() {
  // TRANSLATORS: the strip before the hero pick: F5 draws each force's own mark over its
  // countries (the forces' marks of the map).
  return Tr("F5：勢力ごとに形の違う印を付け、色に頼らずに見分けます");
}

// The strip at an older autosave's button: the turn it begins, year and all.
std::string OlderAutosaveLine(const Game& g, int button) {
  const std::vector<OfferedAutosave>& offered = g.autosave.offered;
  const auto at = static_cast<std::size_t>(button - kContinueButton);
  if (at >= offered.size()) return {};
  // TRANSLATORS: the strip at an older autosave's button: %1$s is the date (year and
  // month), %2$s the number of the country whose turn it begins.
  return Format(Tr("前の自動記録：%1$s・%2$s番国の手番のはじめからゲームを続けます"),
                {CalendarText(offered[at].year, offered[at].month), std::to_string(offered[at].country + 1)});
}
}  // namespace

std::string StartAdvice(const Game& g) {
  const GameState& s = g.s;
  const Display& ui = g.ui;
  if (ui.frame(fraFILE).visible) return Tr("続けるファイルを選んでください");
  if (ui.frame(fraSENA).visible) {
    const int n = Pointed(g, fraSENA);
    if (n >= 0 && n < static_cast<int>(Scenarios.size())) return ScenarioLines(n);
    return Lines(Tr("シナリオを選んでください。20の国を3つか4つの勢力が争います"), MarksLine());
  }
  if (ui.frame(fraLV).visible) return LevelLine(Pointed(g, fraLV));
  if (s.phase == phase::PickForce) {
    const int t = Hovered(g);
    return Lines(PickWords(g, Tr("勢力の国をクリックするか、その番号を入力してください"),
                           Tr("勢力の国を十字キーで選び、%1$sで決めてください")),
                 t >= 0 ? ForceLine(s, s.country(t).owner) : MarksLine());
  }
  if (s.phase == phase::AnswerForce)
    return Lines(Tr("「可」でこの英雄に決め、「否」で選び直します"), ForceLine(s, s.proposedForce));
  const int mode = Pointed(g, fraMODE);
  if (mode >= kOlderAutosaveButton && mode < kOlderAutosaveButton + kOlderAutosaveButtons)
    return OlderAutosaveLine(g, mode);
  if (mode >= 0) return ModeLine(mode);
  // The language menu's key, named also in English for a player who cannot read the
  // language the game came up in; the load line is told at its button.
  return Lines(ModeLine(0), Tr("F6：ゲームの言語を選びます（Language）"));
}

}  // namespace zolga
