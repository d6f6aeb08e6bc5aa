// SPDX-License-Identifier: GPL-3.0-or-later
// The probes of the adviser strip's English lines: each phase and each pointed button
// the strip has words for, and battles of many strengths for every kind of forecast.
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <utility>

#include "EnglishTexts.h"
#include "WorstCase.h"
#include "base/Chronicle.h"
#include "battle/Battle.h"
#include "router/Input.h"
#include "router/PadInput.h"
#include "view/Dialogs.h"

namespace zolga::test {

namespace {

// The strip's lines, one of each shape (the same words with other figures count once).
class Lines {
 public:
  void Take(const Game& g) {
    std::istringstream lines(g.ui.aids.advice);
    for (std::string line; std::getline(lines, line);) Add(line);
  }
  void Add(const std::string& line) {
    std::string shape;
    for (char c : line)
      if (c < '0' || c > '9') shape += c;
    byShape_.emplace(shape, line);
  }
  void Point(Game& g, FrameId f, int buttons) {
    for (int b = -1; b < buttons; ++b) {
      PointAtButton(g, f, b);
      Take(g);
    }
  }
  std::vector<std::string> All() const {
    std::vector<std::string> all;
    for (const auto& [shape, line] : byShape_) all.push_back(line);
    return all;
  }

 private:
  std::map<std::string, std::string> byShape_;
};

void Press(WorstCase& w, FrameId f, int i) { ClickButton(w.g, f, i); }
void Hover(WorstCase& w, int c) {
  const Country& k = w.g.s.country(c);
  MapMouseMove(w.g, k.markerX + 4, k.markerY + 4);
}
void Pick(WorstCase& w, int c) {
  const Country& k = w.g.s.country(c);
  MapMouseDown(w.g, true, k.markerX + 4, k.markerY + 4);
}

// A battle of the player's home against its enemy neighbour, one side or the other the
// player's, with strengths from `rng`.
void Battle(WorstCase& w, std::mt19937& rng, bool userAttacks, Lines& lines) {
  auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  GameState& s = w.g.s;
  s.aiLevel = static_cast<std::int16_t>(pick(0, 2));
  const int home = kWorstHome, enemy = kWorstEnemyNeighbour;
  s.currentCountry = userAttacks ? home : enemy;
  s.targetCountry = userAttacks ? enemy : home;
  Country& a = s.country(s.currentCountry);
  Country& d = s.country(s.targetCountry);
  a.king = pick(5, 16);
  d.king = pick(5, 16);
  for (const int k : {a.king, d.king}) {
    s.hero(k).combat = pick(0, 100);
    s.hero(k).experience = static_cast<std::int16_t>(pick(0, 300));
  }
  a.training = pick(0, 100);
  a.soldiers = pick(1, 3) == 1 ? pick(1, 300) : pick(100, 3000);
  d.soldiers = pick(1, 3) == 1 ? pick(1, 300) : pick(100, 3000);
  StartBattle(w.g);
  ClickOk(w.g);
  if (s.phase == phase::AttackerOrder) lines.Point(w.g, fraIKUSA, 3);
  if (s.phase == phase::DefenderOrder) lines.Point(w.g, fraIKUSA, 3);
}

}  // namespace

std::vector<std::string> GatherEnglishAdvice() {
  Lines lines;
  const auto run = [&lines](const std::function<void(WorstCase&)>& steps) {
    WorstCase w(PanelFont());
    steps(w);
    lines.Take(w.g);
  };
  // The title, the load menu, the scenarios, the hero and the levels.
  run([&lines](WorstCase& w) {
    ResetToTitle(w.g);
    w.g.ui.frame(fraMODE).buttons[kContinueButton].visible = true;  // as with an autosave
    lines.Point(w.g, fraMODE, 3);
    // The title's own second line (the language key) once the month's income, which the
    // worst case leaves on the strip, has given way to the player's act.
    RefreshAdvice(w.g, true);
    lines.Point(w.g, fraMODE, 1);
    ClickButton(w.g, fraMODE, 1);
    lines.Take(w.g);
  });
  run([&lines](WorstCase& w) {
    ResetToTitle(w.g);
    ClickButton(w.g, fraMODE, 0);
    lines.Point(w.g, fraSENA, 4);
    ClickButton(w.g, fraSENA, 0);
    lines.Take(w.g);
    Hover(w, 4);
    lines.Take(w.g);
    KeyHandler(w.g, kKeyDigit0 + 2);
    lines.Take(w.g);
    KeyHandler(w.g, kKeyDigit0 + 5);
    lines.Take(w.g);
    ClickButton(w.g, fraSENA, 0);
    const Country& c = w.g.s.country(4);
    MapMouseDown(w.g, true, c.markerX + 4, c.markerY + 4);
    lines.Take(w.g);
    ClickButton(w.g, fraKAHI, 0);
    lines.Point(w.g, fraLV, 3);
  });
  // The pad's words, with the PlayStation's names: the hero's pick, the ruler's menu and
  // the picks on the map.
  run([&lines](WorstCase& w) {
    ResetToTitle(w.g);
    ClickButton(w.g, fraMODE, 0);
    ClickButton(w.g, fraSENA, 0);
    KeysUsed(w.g);
    PadAct(w.g, InputDevice::PlayStation, PadAction::Right);
    lines.Take(w.g);
  });
  const std::vector<std::vector<std::pair<FrameId, int>>> padPicks = {
      {{fraKUNI, 0}}, {{fraKUNI, 2}}, {{fraKUNI, 1}, {fraGUNZI, 0}, {fraKAHI, 0}}, {{fraKUNI, 0}, {fraSEIZI, 2}}};
  for (const auto& presses : padPicks) {
    run([&lines, &presses](WorstCase& w) {
      for (auto [f, i] : presses) Press(w, f, i);
      w.g.ui.aids.device = InputDevice::PlayStation;
      RefreshAdvice(w.g);
      lines.Take(w.g);
    });
  }
  // The ruler's menus, with every button pointed at: rich, poor, and at the full figures.
  for (const int gold : {99999, 0}) {
    run([&lines, gold](WorstCase& w) {
      w.here().gold = gold;
      w.here().food = gold;
      lines.Point(w.g, fraKUNI, 5);
      Press(w, fraKUNI, 0);
      lines.Point(w.g, fraSEIZI, 5);
      w.here().development = w.here().publicOrder = 50;
      Press(w, fraSEIZI, 4);
      Press(w, fraKUNI, 0);
      lines.Point(w.g, fraSEIZI, 2);
      Press(w, fraSEIZI, 4);
      Press(w, fraKUNI, 1);
      lines.Point(w.g, fraGUNZI, 4);
      Press(w, fraGUNZI, 2);
      lines.Point(w.g, fraKAHI, 2);
      Press(w, fraKAHI, 0);
      lines.Take(w.g);
    });
  }
  // The dialogs, their questions, the picks and what the pointer finds on the map.
  run([&lines](WorstCase& w) {
    Press(w, fraKUNI, 1);
    Press(w, fraGUNZI, 1);
    SliderAll(w.g, DialogId::HEI, 0);
    RefreshAdvice(w.g);
    lines.Take(w.g);
    DialogOk(w.g, DialogId::HEI);
    lines.Take(w.g);
    Press(w, fraKAHI, 1);
    Press(w, fraGUNZI, 3);
    Press(w, fraKUNI, 0);
    Press(w, fraSEIZI, 3);
    SliderAll(w.g, DialogId::KOME, 0);
    DialogOk(w.g, DialogId::KOME);
    lines.Take(w.g);
    Press(w, fraKAHI, 1);
    Press(w, fraSEIZI, 2);
    lines.Take(w.g);
    for (const int c : {kWorstEnemyNeighbour, kWorstOwnNeighbour}) {
      Hover(w, c);
      lines.Take(w.g);
    }
    MapMouseDown(w.g, true, w.g.s.country(kWorstOwnNeighbour).markerX + 4,
                 w.g.s.country(kWorstOwnNeighbour).markerY + 4);
    lines.Take(w.g);
    Press(w, fraKAHI, 0);
    DialogOk(w.g, DialogId::INPUT);
    lines.Take(w.g);
    Press(w, fraKAHI, 0);
    lines.Take(w.g);
  });
  // The kings kept, and the picks refused: not ours, no neighbour, a truce.
  run([&lines](WorstCase& w) {
    Press(w, fraKUNI, 0);
    Press(w, fraSEIZI, 2);
    Hover(w, kWorstOwnFar);
    lines.Take(w.g);
    Pick(w, kWorstOwnFar);
    lines.Take(w.g);
    ClickOk(w.g);
    Pick(w, kWorstOwnNeighbour);
    lines.Point(w.g, fraKAHI, 2);
    Press(w, fraKAHI, 1);
    SliderAll(w.g, DialogId::INPUT, 2);
    RefreshAdvice(w.g);
    lines.Take(w.g);
  });
  run([&lines](WorstCase& w) {
    w.g.s.country(kWorstEnemyNeighbour).truceMonths = 3;
    Press(w, fraKUNI, 1);
    Press(w, fraGUNZI, 0);
    Press(w, fraKAHI, 0);
    for (const int c : {kWorstEnemyFar, kWorstEnemyNeighbour}) {
      Hover(w, c);
      lines.Take(w.g);
    }
    Pick(w, kWorstEnemyNeighbour);
    lines.Take(w.g);
  });
  run([&lines](WorstCase& w) {
    Press(w, fraKUNI, 2);
    lines.Take(w.g);
    Press(w, fraKUNI, 4);  // no menu is shown while a country is asked for
    ClickButton(w.g, fraKUNI, 4);
    MapMouseDown(w.g, false, 0, 0);
    Press(w, fraKUNI, 4);
    lines.Take(w.g);
  });
  run([&lines](WorstCase& w) {
    // A king of little experience: the defender fights on the first day.
    w.g.s.hero(w.king).experience = 0;
    Press(w, fraKUNI, 1);
    Press(w, fraGUNZI, 0);
    Press(w, fraKAHI, 0);
    lines.Take(w.g);
    for (const int c : {kWorstEnemyNeighbour, kWorstOwnNeighbour}) {
      Hover(w, c);
      lines.Take(w.g);
    }
  });
  // The harvest and the tax of a force that holds every country, each store filled.
  run([&lines](WorstCase& w) {
    for (Country& c : w.g.s.countries) c.owner = w.g.s.playerForce;
    for (const auto& [before, after] : {std::pair{5, 6}, std::pair{11, 0}}) {
      Stores stores = TakeStores(w.g.s);
      stores.month = before;
      w.g.s.month = after;
      for (std::size_t i = 0; i < stores.gold.size(); ++i) stores.gold[i] = stores.food[i] = -99999;
      lines.Add(IncomeSummary(stores, w.g.s));
    }
  });
  // The conquest's OK, of a general's country and of each leader's force.
  for (const int king : {5, 1, 2, 3, 4})
    run([&lines, king](WorstCase& w) {
      GameState& s = w.g.s;
      s.currentCountry = kWorstHome;
      s.targetCountry = kWorstEnemyNeighbour;
      s.country(kWorstHome).soldiers = 3000;
      s.country(kWorstEnemyNeighbour).soldiers = 1;
      s.country(kWorstEnemyNeighbour).king = king;
      StartBattle(w.g);
      ClickOk(w.g);
      for (int day = 0; day < 10 && s.phase == phase::AttackerOrder; ++day) ClickButton(w.g, fraIKUSA, Fight);
      lines.Take(w.g);
    });
  // A defence lost with the player's leader: his force is gone when OK is asked for.
  run([&lines](WorstCase& w) {
    GameState& s = w.g.s;
    s.currentCountry = kWorstEnemyNeighbour;
    s.targetCountry = kWorstHome;
    s.country(kWorstHome).king = w.leader;
    s.country(kWorstHome).soldiers = 1;
    StartBattle(w.g);
    ClickOk(w.g);
    for (int day = 0; day < 10 && s.phase == phase::DefenderOrder; ++day) ClickButton(w.g, fraIKUSA, Fight);
    ClickOk(w.g);
    lines.Take(w.g);
  });
  // Battles of many strengths, the player attacking and defending.
  std::mt19937 rng(2026);
  for (int i = 0; i < 300; ++i) run([&lines, &rng, i](WorstCase& w) { Battle(w, rng, i % 2 == 0, lines); });
  return lines.All();
}

}  // namespace zolga::test
