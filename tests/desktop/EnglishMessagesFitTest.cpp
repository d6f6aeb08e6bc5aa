// Every message of the English game, with its widest arguments, laid out in the message
// panel exactly as the panel draws it: each line must stay inside the panel, clear of
// the OK button when the button is shown, and clear of its neighbours. Each catalog
// entry must be met by one of the texts gathered here (or be one of the desktop's own
// texts, measured by the text-fit test), so a new message cannot escape the check.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <tuple>

#include "WorstCase.h"
#include "base/Primitives.h"
#include "battle/Battle.h"
#include "commands/Domestic.h"
#include "commands/Military.h"
#include "desktop/Bevel.h"
#include "desktop/Fonts.h"
#include "desktop/HelpWindow.h"
#include "desktop/MessagePanel.h"
#include "desktop/WindowLayout.h"
#include "flow/Ending.h"
#include "router/Input.h"
#include "save/SaveSlots.h"
#include "text/MoFile.h"
#include "view/Dialogs.h"

namespace zolga {
namespace {

using test::WorstCase;

struct Shown {
  std::string where;
  std::string text;
  bool okVisible;
};

QFont PanelFont() { return desktop::MessageFont(); }

// Every text the game puts in the panel, each from a fresh game at its widest.
class Gather {
 public:
  std::vector<Shown> panel;
  std::vector<std::string> others;  // message boxes, captions, labels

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

Gather GatherAll() {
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
  for (const int target : {test::kWorstEnemyNeighbour, test::kWorstOwnFar, test::kWorstOwnNeighbour})
    run("transport target", [target](WorstCase& w) { TransportTo(w, target); });
  for (const int swap : {0, 1}) {
    for (const int soldiers : {1, 9999}) {
      run("transport question", [swap, soldiers](WorstCase& w) {
        w.here().soldiers = soldiers;
        TransportTo(w, test::kWorstOwnNeighbour);
        Press(w, fraKAHI, swap);
        AllAndOk(w, DialogId::INPUT);
      });
    }
  }
  run("transported", [](WorstCase& w) {
    TransportTo(w, test::kWorstOwnNeighbour);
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
  run("invasion question", [](WorstCase& w) { Military(w, 0); });
  for (const int food : {0, 99999}) {
    run("invasion's food", [food](WorstCase& w) {
      w.here().food = food;
      Military(w, 0);
      Yes(w);
    });
  }
  // Refused as our own, as no neighbour and under truce; then the last question.
  for (const auto& [target, truce] :
       {std::pair{test::kWorstOwnNeighbour, 0}, std::pair{test::kWorstEnemyFar, 0},
        std::pair{test::kWorstEnemyNeighbour, 3}, std::pair{test::kWorstEnemyNeighbour, 0}}) {
    run("invasion target", [target = target, truce = truce](WorstCase& w) {
      w.g.s.country(target).truceMonths = truce;
      InvadeTo(w, target);
    });
  }
  for (const bool dayTen : {false, true}) {
    run("battle declared, then the attacker's day prompt", [dayTen](WorstCase& w) {
      InvadeTo(w, test::kWorstEnemyNeighbour);
      Yes(w);
      if (!dayTen) return;
      w.g.s.battleDay = 10;
      ClickOk(w.g);
    });
  }
  run("defender's day prompt", [](WorstCase& w) {
    // The enemy attacks the player's country 20 from its neighbour.
    w.g.s.currentCountry = test::kWorstEnemyNeighbour;
    w.g.s.targetCountry = test::kWorstHome;
    StartBattle(w.g);
    w.g.s.battleDay = 10;
    ClickOk(w.g);
  });
  for (const BattleOutcome outcome : {Withdrawn, Routed, Conquered, Stalemate}) {
    run("battle outcome", [outcome](WorstCase& w) {
      w.g.s.targetCountry = test::kWorstEnemyNeighbour;
      EndBattle(w.g, outcome);
    });
  }
  run("succession", [](WorstCase& w) {
    w.g.s.targetCountry = test::kWorstEnemyNeighbour;
    w.g.s.country(test::kWorstEnemyNeighbour).king = w.enemyLeader;
    SettleConquest(w.g);
  });
  run("information pick", [](WorstCase& w) { Press(w, fraKUNI, 2); });
  for (const int looked : {test::kWorstOwnNeighbour, test::kWorstEnemyNeighbour}) {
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
      Pick(w, test::kWorstEnemyNeighbour);
      if (page == 2) ClickOk(w.g);
    });
  }
  run("save menu", [](WorstCase& w) { Press(w, fraKUNI, 4); });
  run("load menu", [](WorstCase& w) { ShowFileMenu(w.g, "ロード"); });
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
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zolga-english-fit";
    std::filesystem::create_directories(dir);
    w.t.platform.saves = dir.string() + "/";
    Press(w, fraKUNI, 4);
    Press(w, fraFILE, 0);
    w.t.platform.saves = "/dev/null/saves/";
    Press(w, fraKUNI, 4);
    Press(w, fraFILE, 0);
    gather.Take(w, "saved");
    w.t.platform.saves = dir.string() + "/";
    ResetToTitle(w.g);
    ClickButton(w.g, fraMODE, 1);
    ClickButton(w.g, fraFILE, 2);
    ClickButton(w.g, fraFILE, 0);
    std::filesystem::remove_all(dir);
  });
  // The frames, the country under the pointer, and the dialogs at their largest amounts.
  run("frames", [&gather](WorstCase& w) {
    for (const Frame& f : w.g.ui.frames) {
      gather.others.push_back(f.caption);
      for (const Button& b : f.buttons) gather.others.push_back(b.caption);
    }
    gather.others.push_back(Tr(kDialogTitle));
    const Country& home = w.g.s.country(test::kWorstHome);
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
    TransportTo(w, test::kWorstOwnNeighbour);
    Yes(w);
    dialog(w, DialogId::INPUT);
  });
  return gather;
}

class EnglishMessages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gathered_ = new Gather(GatherAll()); }
  static void TearDownTestSuite() { delete gathered_; }
  static Gather* gathered_;
};
Gather* EnglishMessages::gathered_ = nullptr;

// One line drawn as the panel draws it, but unclipped, into a picture that reaches
// `kMargin` beyond the content area on every side.
constexpr int kMargin = 40;
constexpr int kInk = 64;  // a pixel this bright or brighter is ink; fainter is edge shading

QImage Drawn(const desktop::PanelLine& l, const QFont& font, QSize area) {
  QImage img(area.width() + 2 * kMargin, area.height() + 2 * kMargin, QImage::Format_Grayscale8);
  img.fill(0);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::white);
  p.translate(kMargin + l.x, kMargin + l.baseline);
  p.scale(l.squeeze, 1.0);
  p.drawText(QPointF(0, 0), l.text);
  return img;
}

bool Inked(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) >= kInk; }

TEST_F(EnglishMessages, EveryLineFitsThePanelClearOfTheOkButton) {
  const QFont font = PanelFont();
  const QSize area(desktop::kLblMes.w - 2 * desktop::kBevelWidth, desktop::kLblMes.h - 2 * desktop::kBevelWidth);
  // The OK button covers the panel's foot, in the content area's coordinates.
  const int okTop = desktop::kComOk.y - (desktop::kLblMes.y + desktop::kBevelWidth);
  for (const Shown& s : gathered_->panel) {
    const QString text = QString::fromStdString(s.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    SCOPED_TRACE(s.where + ": " + s.text);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.toStdString().find("\xE3\x81"), std::string::npos) << "Japanese left in the English game";
    const int floor = s.okVisible ? okTop : area.height();
    QImage above;
    int lineNo = 0;
    for (const desktop::PanelLine& l : desktop::LayOutMessage(text, font, area.width())) {
      ++lineNo;
      SCOPED_TRACE("line " + std::to_string(lineNo) + " \"" + l.text.toStdString() + "\"");
      EXPECT_GE(l.squeeze, desktop::MessagePanel::kMinSqueeze) << "narrowed past legibility";
      const QImage img = Drawn(l, font, area);
      int outside = 0, overlap = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          if (!Inked(img, x, y)) continue;
          const int px = x - kMargin, py = y - kMargin;
          if (px < 0 || px >= area.width() || py < 0 || py >= floor) ++outside;
          if (!above.isNull() && Inked(above, x, y)) ++overlap;
        }
      EXPECT_EQ(outside, 0) << (s.okVisible ? "ink outside the panel or under the OK button" : "ink outside the panel");
      EXPECT_EQ(overlap, 0) << "touches the line above";
      above = img;
    }
  }
}

// Whether `text` can be made from the template `t`: a figure (%N$d) stands for digits
// with perhaps a minus sign, a text (%N$s) for one or more characters within a line, and
// a line break for "\r\n" or "\n".
bool MadeFrom(std::string_view text, std::string_view t) {
  if (t.empty()) return text.empty();
  if (t.rfind("%%", 0) == 0) return !text.empty() && text[0] == '%' && MadeFrom(text.substr(1), t.substr(2));
  if (t[0] == '%') {
    std::size_t end = 1;
    while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
    if (end > 1 && end + 1 < t.size() && t[end] == '$' && (t[end + 1] == 'd' || t[end + 1] == 's')) {
      const bool figure = t[end + 1] == 'd';
      const std::string_view rest = t.substr(end + 2);
      std::size_t i = figure && !text.empty() && text[0] == '-' ? 1 : 0;
      for (; i < text.size(); ++i) {
        const char c = text[i];
        if (figure ? (c < '0' || c > '9') : (c == '\r' || c == '\n')) break;
        if (MadeFrom(text.substr(i + 1), rest)) return true;
      }
      return false;
    }
  }
  if (t[0] == '\n' && text.rfind("\r\n", 0) == 0) return MadeFrom(text.substr(2), t.substr(1));
  return !text.empty() && text[0] == t[0] && MadeFrom(text.substr(1), t.substr(1));
}

TEST(MadeFrom, MatchesTheTextsOfATemplateAndNoOthers) {
  EXPECT_TRUE(MadeFrom("Gold 500, food -3", "Gold %1$d, food %2$d"));
  EXPECT_TRUE(MadeFrom("Lord Zambal\r\nCountry 20 (100%)", "Lord %1$s\nCountry %2$d (%3$d%%)"));
  EXPECT_FALSE(MadeFrom("Gold five", "Gold %1$d"));
  EXPECT_FALSE(MadeFrom("Gold 5 more", "Gold %1$d"));
  EXPECT_FALSE(MadeFrom("Lord \r\nX", "Lord %1$s\nX"));
  EXPECT_FALSE(MadeFrom("A\r\nB", "A%1$sB"));
}

// The desktop's own texts: the buttons' captions, the menus' number labels and the help
// window, measured in their widgets by the text-fit test (which runs in English too); the
// warnings at start-up, shown in message boxes that size themselves; and the command
// line's texts, English ids printed to the terminal.
bool DesktopText(const text::MoEntry& e) {
  std::set<std::string> kDesktop = {"ＯＫ", "全部", "中止", "%1$s>", desktop::kHelpTitle, desktop::kHelpClose};
  for (const desktop::HelpLine& l : desktop::HelpLines()) kDesktop.insert({l.keys, l.does});
  const bool ascii = std::all_of(e.msgid.begin(), e.msgid.end(), [](char c) { return (c & 0x80) == 0; });
  const bool startUpBox =
      e.msgid.rfind("ゾルガを起動できません", 0) == 0 || e.msgid.rfind("以前のゲームデータを", 0) == 0;
  return kDesktop.count(e.msgid) > 0 || startUpBox || ascii;
}

TEST_F(EnglishMessages, EveryCatalogEntryIsMetByTheGatheredTexts) {
  const auto entries = text::ReadMo(std::string(ZOLGA_LOCALE_DIR) + "/en/LC_MESSAGES/zolga.mo");
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> all = gathered_->others;
  for (const Shown& s : gathered_->panel) all.push_back(s.text);
  for (const text::MoEntry& e : *entries) {
    // The names are arguments: the widest of them stands in every gathered text.
    if (DesktopText(e) || e.context == "hero") continue;
    bool met = false;
    for (const std::string& form : e.forms)
      for (const std::string& t : all) met = met || MadeFrom(t, form);
    EXPECT_TRUE(met) << "no gathered text comes from \"" << e.msgid << "\" (" << e.forms[0] << ")";
  }
}

}  // namespace
}  // namespace zolga
