// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X window played by a pad alone: SDL's virtual pad, attached
// inside the program through its pad script (ZOLGA_PAD_SCRIPT). From the title, a new game
// with a hero picked on the map, an invasion and its battle, to a save; and a slot loaded,
// an invasion to a conquest and a save. The same games typed at the keyboard on the same
// seed save the same bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>

#include "ConquestSlot.h"
#include "WaitFor.h"
#include "XSession.h"
#include "base/Display.h"
#include "base/Phases.h"

namespace zolga {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kLimit = 60s;

struct State {
  int phase = -1, picked = -1, target = -1, ok = 0, frame = -1, button = -1, focus = -1;
};

bool Parse(const std::string& line, State& s) {
  return std::sscanf(line.c_str(), "zolga: phase %d picked %d target %d ok %d pointed %d %d focus %d", &s.phase,
                     &s.picked, &s.target, &s.ok, &s.frame, &s.button, &s.focus) == 7;
}

enum class Way { Keys, Pad };

// SDL's game-controller buttons as the pad script names them.
constexpr int kA = 0, kDown = 12, kRight = 14;

class Player {
 public:
  // With `loaded`, the crafted slot lies in slot 1 before the game starts.
  Player(test::XSession& x, Way way, bool loaded) : x_(x), way_(way), loaded_(loaded) {}
  ~Player() {
    if (pad_ >= 0) close(pad_);
    if (game > 0) test::Stop(game);
    lines.reset();
    if (!home.empty()) fs::remove_all(home);
  }

  bool start() {
    std::vector<std::string> env = {"ZOLGA_SEED=11"};
    if (way_ == Way::Pad) {
      fifo_ = fs::temp_directory_path() / ("zolga-pad-" + std::to_string(getpid()));
      fs::remove(fifo_);
      if (mkfifo(fifo_.c_str(), 0600) != 0) return false;
      env.push_back("ZOLGA_PAD_SCRIPT=" + fifo_.string());
    }
    const auto slot = [this](const fs::path& h) {
      if (!loaded_) return true;
      fs::create_directories(h / "data" / "zolga");
      std::ofstream out(h / "data" / "zolga" / "SaveData1.Dat", std::ios::binary);
      out << test::CraftedSlot();
      return static_cast<bool>(out.flush());
    };
    if (!test::StartGame(x_, "zolga-pad", home, game, lines, env, slot)) return false;
    if (!phase(phase::Title)) return false;
    if (way_ == Way::Keys) return keyboard();
    if (way_ == Way::Pad) {
      pad_ = open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
      fs::remove(fifo_);
      if (pad_ < 0) return false;
      say("attach xbox");
    }
    return true;
  }

  // The game's window holding the keyboard focus; asked for, as a click would, should the
  // window manager not give it.
  bool keyboard() {
    std::string windows, focus;
    return test::WaitFor([&] { return test::HoldsKeyboard(x_, game, windows, focus); }, kLimit);
  }

  // The state now, or the next one told, that `match` accepts.
  bool until(const std::function<bool(const State&)>& match) {
    if (now.phase >= 0 && match(now)) return true;
    return lines->WaitFor([&](const std::string& line) {
      State s;
      if (!Parse(line, s)) return false;
      now = s;
      return match(s);
    }, kLimit);
  }
  // The next state told, whatever it is.
  bool next() {
    return lines->WaitFor([&](const std::string& line) { return Parse(line, now); }, kLimit);
  }
  bool phase(int p) {
    return until([p](const State& s) { return s.phase == p; });
  }

  bool menu(FrameId f, int i) {
    if (way_ == Way::Keys) {
      x_.Type(std::to_string(i + 1));
      return true;
    }
    for (int k = 0; k < 12 && !(now.frame == f && now.button == i); ++k) {
      const State was = now;
      say("tap " + std::to_string(kDown));
      // The focus leaves one button before it comes to the next: the next one told.
      if (!until([&](const State& s) { return s.frame >= 0 && (s.frame != was.frame || s.button != was.button); }))
        return false;
    }
    if (!(now.frame == f && now.button == i)) return false;
    say("tap " + std::to_string(kA));
    return true;
  }

  // Country c by its number typed, or by the pad: `move` (a script line) takes the focus there.
  bool pick(int c, const std::string& move) {
    if (way_ == Way::Keys) {
      x_.Type(std::to_string(c + 1));
      x_.Type("Return");
      return true;
    }
    say(move);
    if (!until([c](const State& s) { return s.focus == c; })) return false;
    say("tap " + std::to_string(kA));
    return true;
  }

  void ok() {
    if (way_ == Way::Keys) {
      x_.Type("Return");
    } else {
      say("tap " + std::to_string(kA));
    }
  }

  // A message box's one button.
  bool answerBox() {
    if (!lines->WaitFor([](const std::string& l) { return l == "zolga: box"; }, kLimit)) return false;
    // Drawn once its word is read; Enter or A would reach it either way, as it has the focus.
    ok();
    return true;
  }

  std::string slot(int n) const {
    std::ifstream in(home / "data" / "zolga" / ("SaveData" + std::to_string(n) + ".Dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path home;
  pid_t game = 0;
  std::unique_ptr<test::Lines> lines;
  State now;

 private:
  void say(const std::string& line) {
    const std::string l = line + "\n";
    if (write(pad_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) ADD_FAILURE() << "the pad script broke";
  }

  test::XSession& x_;
  Way way_;
  bool loaded_;
  fs::path fifo_;
  int pad_ = -1;
};

// A step of play: false, with where it stopped, when it did not go through.
using Step = std::function<bool(const char*, bool)>;

// Country 2's force (country 1 moves first and has no enemy beside it: it waits); then
// country 2 invades country 4, down and to its right.
bool NewGameToAnInvasion(Player& p, const Step& step) {
  return step("new game", p.menu(fraMODE, 0) && p.menu(fraSENA, 0) && p.phase(phase::PickForce) &&
                              p.until([](const State& s) { return s.focus >= 0; }) &&
                              p.pick(1, "tap " + std::to_string(kRight)) && p.phase(phase::AnswerForce) &&
                              p.menu(fraKAHI, 0) && p.menu(fraLV, 1) && p.phase(phase::Command)) &&
         step("wait", p.menu(fraKUNI, 3) && p.phase(phase::NextTurn) && p.phase(phase::Command)) &&
         step("invasion", p.menu(fraKUNI, 1) && p.menu(fraGUNZI, 0) && p.menu(fraKAHI, 0) &&
                              p.phase(phase::InvadePick) && p.pick(3, "stick 30000 15000") &&
                              p.phase(phase::InvadeConfirm) && p.menu(fraKAHI, 0));
}

// Slot 1 loaded at the title; country 1 invades country 2, to its right on the map. Won,
// country 2 plays its turn for the player before the save.
bool LoadToAnInvasion(Player& p, const Step& step) {
  return step("load", p.menu(fraMODE, 1) && p.menu(fraFILE, 0) && p.phase(phase::Command)) &&
         step("invasion", p.menu(fraKUNI, 1) && p.menu(fraGUNZI, 0) && p.menu(fraKAHI, 0) &&
                              p.phase(phase::InvadePick) && p.pick(1, "tap " + std::to_string(kRight)) &&
                              p.phase(phase::InvadeConfirm) && p.menu(fraKAHI, 0));
}

// `opening`, then the battle fought to its end, then a save to slot `slot`: its bytes.
std::string PlayToASave(Player& p, std::string& where, bool (*opening)(Player&, const Step&), int slot) {
  const Step step = [&](const char* name, bool done) {
    if (!done) where = std::string(name) + " (phase " + std::to_string(p.now.phase) + ")\n" + p.lines->All();
    return done;
  };
  if (!opening(p, step)) return {};
  // The battle: OK to each of its words, 戦闘しろ to each order asked, until a turn's menu.
  for (int steps = 0; p.now.phase != phase::Command; ++steps) {
    if (p.now.ok == 1) {
      p.ok();
    } else if ((p.now.phase == phase::AttackerOrder || p.now.phase == phase::DefenderOrder) &&
               !step("order", p.menu(fraIKUSA, 0))) {
      return {};
    }
    if (!step("battle", steps < 400 && p.next())) return {};
  }
  if (!step("save", p.menu(fraKUNI, 4) && p.menu(fraFILE, slot - 1) && p.answerBox())) return {};
  std::string saved;
  step("saved", test::WaitFor([&] { return !(saved = p.slot(slot)).empty(); }, kLimit));
  return saved;
}

// The same game played by the keyboard, then by the pad, each in an X session of its own:
// their saves.
void PlayBothWays(bool loaded, bool (*opening)(Player&, const Step&), int slot, std::string& byKeys,
                  std::string& byPad) {
  std::string where;
  for (Way way : {Way::Keys, Way::Pad}) {
    test::XSession x;
    ASSERT_TRUE(x.Start());
    Player p(x, way, loaded);
    ASSERT_TRUE(p.start());
    std::string& saved = way == Way::Keys ? byKeys : byPad;
    saved = PlayToASave(p, where, opening, slot);
    ASSERT_FALSE(saved.empty()) << (way == Way::Keys ? "the keyboard's" : "the pad's") << " game stopped at " << where;
  }
}

TEST(RealWindowPad, APadAlonePlaysANewGameToASaveThatMatchesTheKeyboards) {
  if (!test::XSession::Installed()) GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
  std::string byKeys, byPad;
  PlayBothWays(false, NewGameToAnInvasion, 1, byKeys, byPad);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(byPad == byKeys) << "the pad's save differs from the keyboard's";
}

TEST(RealWindowPad, APadAlonePlaysToAConquestAndASaveThatMatchesTheKeyboards) {
  if (!test::XSession::Installed()) GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
  std::string byKeys, byPad;
  PlayBothWays(true, LoadToAnInvasion, 2, byKeys, byPad);
  if (HasFatalFailure()) return;
  // Country 2 (line 3 of the slot, its owner first) taken by the player's force 0; country
  // 1 still the player's.
  EXPECT_EQ(test::Field(byPad, 0, 0), 0) << byPad;
  EXPECT_EQ(test::Field(byPad, 2, 0), 0) << "country 2 was not conquered:\n" << byPad;
  EXPECT_EQ(test::Field(byPad, 1, 0), 0) << byPad;
  EXPECT_TRUE(byPad == byKeys) << "the pad's save differs from the keyboard's:\n" << byPad << "\n" << byKeys;
}

}  // namespace
}  // namespace zolga
