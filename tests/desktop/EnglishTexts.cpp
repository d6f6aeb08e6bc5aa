// SPDX-License-Identifier: GPL-3.0-or-later
// The probes of the English texts: each reaches one message (or a few) of the game
// through its own inputs, from a game at its widest.
#include "EnglishTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "WorstCase.h"
#include "base/Chronicle.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "commands/Domestic.h"
#include "commands/Military.h"
#include "drawing/Fonts.h"
#include "flow/Ending.h"
#include "router/Input.h"
#include "router/OpenClose.h"
#include "save/Autosave.h"
#include "save/SaveSlots.h"
#include "view/Dialogs.h"

namespace zolga::test {

QFont PanelFont() { return desktop::MessageFont(); }

namespace {

// Every text the game puts in the panel, each from a fresh game at its widest.
class Gather : public EnglishTexts {
 public:
  void Run(const char* where, const std::function<void(WorstCase&)>& steps) {
    WorstCase w(PanelFont());
    ASSERT_EQ(w.g.s.phase, phase::Command) << where;
    steps(w);
    Take(w, where);
  }
  void Take(WorstCase& w, const std::string& where) {
    panel.push_back({where, w.g.ui.lblMES.text, w.g.ui.okVisible});
    for (const std::string& box : w.t.box.shown) others.push_back(box);
    w.t.box.shown.clear();
    for (const Label* l : {&w.g.ui.lblYEAR, &w.g.ui.lblMONTH, &w.g.ui.lblMAPNO}) others.push_back(l->text);
  }
};

void Press(WorstCase& w, FrameId f, int i) { ClickButton(w.g, f, i); }
void Yes(WorstCase& w) { Press(w, fraKAHI, 0); }
void Pick(WorstCase& w, int c) {
  const Country& k = w.g.s.country(c);
  MapMouseDown(w.g, true, k.markerX + 4, k.markerY + 4);
}
// A command of the domestic or the military menu, from the ruler prompt.
void Domestic(WorstCase& w, int button) {
  Press(w, fraKUNI, 0);
  Press(w, fraSEIZI, button);
}
void Military(WorstCase& w, int button) {
  Press(w, fraKUNI, 1);
  Press(w, fraGUNZI, button);
}
void TransportTo(WorstCase& w, int target) {
  Domestic(w, 2);
  Pick(w, target);
}
void InvadeTo(WorstCase& w, int target) {
  Military(w, 0);
  Yes(w);
  Pick(w, target);
}
// Every slider of the open dialog at its most, then OK.
void AllAndOk(WorstCase& w, DialogId d) {
  for (std::size_t r = 0; r < w.g.ui.dialog(d).rows.size(); ++r) SliderAll(w.g, d, static_cast<int>(r));
  DialogOk(w.g, d);
}

}  // namespace

EnglishTexts GatherEnglishTexts() {
  Gather gather;
  const auto run = [&gather](const char* where, std::function<void(WorstCase&)> steps) { gather.Run(where, steps); };
  run("ruler prompt", [](WorstCase&) {});
  run("domestic menu", [](WorstCase& w) { Press(w, fraKUNI, 0); });
  run("military menu", [](WorstCase& w) { Press(w, fraKUNI, 1); });
  // Development and public order at 99 cost the most they can; each question, then its
  // answer with gold and without.
  for (const int button : {0, 1}) {
    for (const int answer : {-1, 0, 1}) {
      run("develop or inspect", [button, answer](WorstCase& w) {
        w.here().development = w.here().publicOrder = 99;
        if (answer == 0) w.here().gold = 0;
        Domestic(w, button);
        if (answer >= 0) Yes(w);
      });
    }
  }
  run("transport pick", [](WorstCase& w) { Domestic(w, 2); });
  for (const int target : {kWorstEnemyNeighbour, kWorstOwnFar, kWorstOwnNeighbour})
    run("transport target", [target](WorstCase& w) { TransportTo(w, target); });
  for (const int swap : {0, 1}) {
    for (const int soldiers : {1, 9999}) {
      run("transport question", [swap, soldiers](WorstCase& w) {
        w.here().soldiers = soldiers;
        TransportTo(w, kWorstOwnNeighbour);
        Press(w, fraKAHI, swap);
        AllAndOk(w, DialogId::INPUT);
      });
    }
  }
  run("transported", [](WorstCase& w) {
    TransportTo(w, kWorstOwnNeighbour);
    Yes(w);
    DialogOk(w.g, DialogId::INPUT);
    Yes(w);
  });
  for (const bool sold : {false, true}) {
    run("sale", [sold](WorstCase& w) {
      Domestic(w, 3);
      AllAndOk(w, DialogId::KOME);
      if (sold) Yes(w);
    });
  }
  for (const bool trained : {false, true}) {
    run("training", [trained](WorstCase& w) {
      Military(w, 2);
      if (trained) Yes(w);
    });
  }
  for (const int hired : {1, 9999}) {
    for (const bool done : {false, true}) {
      run("hire", [hired, done](WorstCase& w) {
        Military(w, 1);
        SetSliderValue(w.g, DialogId::HEI, 0, hired);
        DialogOk(w.g, DialogId::HEI);
        if (done) Yes(w);
      });
    }
  }
  // The recruits' 30 raises a training below it and keeps one at it.
  for (const int training : {0, 30}) {
    run("hire's training", [training](WorstCase& w) {
      w.here().training = training;
      Military(w, 1);
      SetSliderValue(w.g, DialogId::HEI, 0, 9999);
      DialogOk(w.g, DialogId::HEI);
      Yes(w);
    });
  }
  run("invasion question", [](WorstCase& w) { Military(w, 0); });
  for (const int food : {0, 99999}) {
    run("invasion's food", [food](WorstCase& w) {
      w.here().food = food;
      Military(w, 0);
      Yes(w);
    });
  }
  // Refused as our own, as no neighbour and under truce; then the last question.
  for (const auto& [target, truce] : {std::pair{kWorstOwnNeighbour, 0}, std::pair{kWorstEnemyFar, 0},
                                      std::pair{kWorstEnemyNeighbour, 3}, std::pair{kWorstEnemyNeighbour, 0}}) {
    run("invasion target", [target = target, truce = truce](WorstCase& w) {
      w.g.s.country(target).truceMonths = truce;
      InvadeTo(w, target);
    });
  }
  for (const bool dayTen : {false, true}) {
    run("battle declared, then the attacker's day prompt", [dayTen](WorstCase& w) {
      InvadeTo(w, kWorstEnemyNeighbour);
      Yes(w);
      if (!dayTen) return;
      w.g.s.battleDay = 10;
      ClickOk(w.g);
    });
  }
  run("defender's day prompt", [](WorstCase& w) {
    // The enemy attacks the player's country 20 from its neighbour.
    w.g.s.currentCountry = kWorstEnemyNeighbour;
    w.g.s.targetCountry = kWorstHome;
    StartBattle(w.g);
    w.g.s.battleDay = 10;
    ClickOk(w.g);
  });
  for (const BattleOutcome outcome : {Withdrawn, Routed, Conquered, Stalemate}) {
    run("battle outcome", [outcome](WorstCase& w) {
      w.g.s.targetCountry = kWorstEnemyNeighbour;
      EndBattle(w.g, outcome);
    });
  }
  run("succession", [](WorstCase& w) {
    w.g.s.targetCountry = kWorstEnemyNeighbour;
    w.g.s.country(kWorstEnemyNeighbour).king = w.enemyLeader;
    SettleConquest(w.g);
  });
  run("information pick", [](WorstCase& w) { Press(w, fraKUNI, 2); });
  for (const int looked : {kWorstOwnNeighbour, kWorstEnemyNeighbour}) {
    for (const int months : {1, 3}) {
      run("information pages", [looked, months](WorstCase& w) {
        w.g.s.country(looked).truceMonths = months;
        Press(w, fraKUNI, 2);
        Pick(w, looked);
        ClickOk(w.g);
        ClickOk(w.g);
      });
    }
  }
  // The first two pages, each taken on its own.
  for (const int page : {1, 2}) {
    run("information page", [page](WorstCase& w) {
      Press(w, fraKUNI, 2);
      Pick(w, kWorstEnemyNeighbour);
      if (page == 2) ClickOk(w.g);
    });
  }
  run("save menu", [](WorstCase& w) { Press(w, fraKUNI, 4); });
  run("load menu", [](WorstCase& w) { ShowFileMenu(w.g, FileMenuUse::Load); });
  run("computer's turn", [](WorstCase& w) {
    // Country 20 for the enemy, with nobody to attack: the announcement stays.
    for (Country& c : w.g.s.countries) c.owner = w.enemyLeader - 1;
    w.g.s.country(0).owner = w.g.s.playerForce;
    w.g.s.phase = phase::NextTurn;
    AutoTick(w.g);
  });
  run("defeat", [](WorstCase& w) {
    for (Country& c : w.g.s.countries) c.owner = w.enemyLeader - 1;
    RefreshMap(w.g);
    w.g.s.phase = phase::NextTurn;
    AutoTick(w.g);
  });
  for (int page = phase::Victory; page <= phase::StaffRollLast; ++page) {
    run("staff roll", [page](WorstCase& w) {
      w.g.s.phase = page;
      AdvanceStaffRoll(w.g);
    });
  }
  // The title and the new game.
  run("title", [](WorstCase& w) { ResetToTitle(w.g); });
  const std::function<void(WorstCase&, int)> newGame = [](WorstCase& w, int steps) {
    ResetToTitle(w.g);
    ClickButton(w.g, fraMODE, 0);
    if (steps < 2) return;
    ClickButton(w.g, fraSENA, 0);
    if (steps < 3) return;
    // Country 1 stands for the widest leader.
    w.g.s.country(0).owner = w.leader - 1;
    Pick(w, 0);
    if (steps < 4) return;
    ClickButton(w.g, fraKAHI, steps == 4 ? 1 : 0);
    if (steps < 6) return;
    ClickButton(w.g, fraLV, 2);
  };
  for (int steps = 1; steps <= 6; ++steps) run("new game", [&newGame, steps](WorstCase& w) { newGame(w, steps); });
  // The message boxes of the slots, and a load into the game.
  run("slots", [&gather](WorstCase& w) {
    // A folder of this process's own: the gathering runs in several test programs at once.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("zolga-english-fit-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
    w.t.platform.saves = dir.string() + "/";
    Press(w, fraKUNI, 4);
    Press(w, fraFILE, 0);
    w.t.platform.saves = "/dev/null/saves/";
    Press(w, fraKUNI, 4);
    Press(w, fraFILE, 0);
    gather.Take(w, "saved");
    w.t.platform.saves = dir.string() + "/";
    std::ofstream(dir / "SaveData3.Dat") << "no game at all";
    ResetToTitle(w.g);
    ClickButton(w.g, fraMODE, 1);
    // The slots' hints, line by line: a game, an empty slot and a damaged one.
    for (const Button& b : w.g.ui.frame(fraFILE).buttons)
      for (const QString& line : QString::fromStdString(b.hint).split(QLatin1Char('\n')))
        gather.others.push_back(line.toStdString());
    ClickButton(w.g, fraFILE, 2);
    ClickButton(w.g, fraFILE, 1);
    ClickButton(w.g, fraFILE, 0);
    std::filesystem::remove_all(dir);
  });
  // The title's older autosaves, of the widest month and country: their buttons and the
  // strip at each.
  run("older autosaves", [&gather](WorstCase& w) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("zolga-english-older-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(dir);
    w.t.platform.saves = dir.string() + "/";
    w.g.s.currentCountry = kCountries - 1;
    for (const int month : {9, 10, 11}) {
      w.g.s.month = month;
      WriteAutosave(w.g);
    }
    w.g.s.month = 11;
    w.g.s.currentCountry = kCountries - 1;
    WriteAutosave(w.g);  // the same turn again: in its own place
    w.g.s.month = 0;
    w.g.s.year = 9999;
    WriteAutosave(w.g);
    ResetToTitle(w.g);
    OfferContinue(w.g);
    for (int b = kOlderAutosaveButton; b < kOlderAutosaveButton + kOlderAutosaveButtons; ++b) {
      gather.others.push_back(w.g.ui.frame(fraMODE).buttons[static_cast<std::size_t>(b)].caption);
      PointAtButton(w.g, fraMODE, b);
      gather.others.push_back(w.g.ui.aids.advice);
    }
    std::filesystem::remove_all(dir);
  });
  // The chronicle's harvest and tax, its dates, and the question of Ctrl+N.
  run("chronicle and new game", [&gather](WorstCase& w) {
    for (const auto& [before, after] : {std::pair{5, 6}, std::pair{11, 0}}) {
      Stores stores = TakeStores(w.g.s);
      stores.month = before;
      w.g.s.month = after;
      for (std::size_t i = 0; i < stores.gold.size(); ++i) stores.gold[i] = stores.food[i] = 0;
      gather.others.push_back(IncomeLine(stores, w.g.s));
    }
    gather.others.push_back(ChronicleDate(ChronicleEntry{9999, 11, "."}));
    AskNewGame(w.g);
    for (const std::string& q : w.t.box.asked) gather.others.push_back(q);
  });
  // The autosave's failure, told where no folder can be made, and the questions of the
  // window's close: after that failure, and in a command, with and without an autosave.
  run("autosave and closing", [&gather](WorstCase& w) {
    gather.others.push_back(w.g.ui.aids.advice);
    MayClose(w.g);
    Military(w, 0);
    w.g.autosave.written = true;
    w.g.autosave.year = 9999;
    w.g.autosave.month = 11;
    w.g.autosave.country = kWorstHome;
    MayClose(w.g);
    w.g.autosave.written = false;
    MayClose(w.g);
    for (const std::string& q : w.t.box.asked) gather.others.push_back(q);
  });
  // The frames, the country under the pointer, and the dialogs at their largest amounts.
  run("frames", [&gather](WorstCase& w) {
    for (const Frame& f : w.g.ui.frames) {
      gather.others.push_back(f.caption);
      for (const Button& b : f.buttons) gather.others.push_back(b.caption);
    }
    gather.others.push_back(Tr(kDialogTitle));
    const Country& home = w.g.s.country(kWorstHome);
    MapMouseMove(w.g, home.markerX + 4, home.markerY + 4);
  });
  const auto dialog = [&gather](WorstCase& w, DialogId d) {
    const QuantityDialog& shown = w.g.ui.dialog(d);
    gather.others.push_back(DialogHeading(d));
    for (std::size_t r = 0; r < shown.rows.size(); ++r) {
      gather.others.push_back(shown.rows[r].label);
      SliderAll(w.g, d, static_cast<int>(r));
      gather.others.push_back(shown.rows[r].label);
    }
  };
  run("hire dialog", [&dialog](WorstCase& w) {
    Military(w, 1);
    dialog(w, DialogId::HEI);
  });
  run("sale dialog", [&dialog](WorstCase& w) {
    Domestic(w, 3);
    dialog(w, DialogId::KOME);
  });
  run("transport dialog", [&dialog](WorstCase& w) {
    TransportTo(w, kWorstOwnNeighbour);
    Yes(w);
    dialog(w, DialogId::INPUT);
  });
  return gather;
}

}  // namespace zolga::test
