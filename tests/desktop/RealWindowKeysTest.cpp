// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X window, typed at as a player types: a country's number
// and Return pick the country wherever the game waits for one, every time. The program
// tells its phase and picks on standard error (ZOLGA_TRACE); the window is closed as a
// player closes it, and the program must end cleanly (under the sanitizers too).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "WaitFor.h"
#include "XSession.h"
#include "base/Phases.h"

namespace zolga {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Generous: the machine may be busy with every other test.
constexpr auto kLimit = 60s;
constexpr int kTries = 20;

struct State {
  int phase = -1;
  int picked = -1;
  int target = -1;
};

bool Parse(const std::string& line, State& s) {
  return std::sscanf(line.c_str(), "zolga: phase %d picked %d target %d", &s.phase, &s.picked, &s.target) == 3;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::XSession::Installed())
      GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
    ASSERT_TRUE(x.Start()) << "no Xvfb display could be started";
    ASSERT_TRUE(test::StartGame(x, "zolga-keys", home, game, lines)) << "the game could not be started";
    ASSERT_TRUE(WaitForPhase(phase::Title)) << lines->All();
    ASSERT_TRUE(WaitForKeyboard()) << "the game's window never had the keyboard";
  }

  void TearDown() override {
    if (game > 0) {
      if (x.windowManager()) {
        // As a player closes it: the window manager's close.
        x.Xdotool({"key", "alt+F4"});
        int status = 0;
        const bool ended = test::WaitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, kLimit);
        if (ended) {
          game = 0;
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
              << "the program ended with status " << status << "\n" << lines->All();
        } else {
          ADD_FAILURE() << "the closed window left the program running";
        }
      }
      test::Stop(game);
    }
    lines.reset();
    if (!home.empty()) fs::remove_all(home);
  }

  // The next state the program tells that `match` accepts.
  bool WaitForState(const std::function<bool(const State&)>& match) {
    return lines->WaitFor([&](const std::string& line) {
      State s;
      if (!Parse(line, s)) return false;
      last = s;
      return match(s);
    }, kLimit);
  }
  bool WaitForPhase(int p) {
    return WaitForState([p](const State& s) { return s.phase == p; });
  }

  // The game's window holding the keyboard focus. Should the window manager not give
  // it the focus, the test asks for it, as a click on the window would.
  bool WaitForKeyboard() {
    std::string windows, focus;
    const bool held = test::WaitFor([&] { return test::HoldsKeyboard(x, game, windows, focus); },
                                    kLimit);
    if (!held) ADD_FAILURE() << "the program's windows: " << windows << "the focus: " << focus << "\n" << lines->All();
    return held;
  }

  // The first scenario's hero pick, from the title: はじめから, then the scenario.
  void ToTheHeroPick() {
    x.Type("1");
    x.Type("1");
    ASSERT_TRUE(WaitForPhase(phase::PickForce)) << lines->All();
  }

  // A one-digit number typed and Return.
  void PickByNumber(int country) {
    x.Type(std::to_string(country));
    x.Type("Return");
  }

  test::XSession x;
  fs::path home;
  pid_t game = 0;
  std::unique_ptr<test::Lines> lines;
  State last;
};

TEST_F(RealWindow, ANumberAndReturnPickTheHerosCountry) {
  ASSERT_NO_FATAL_FAILURE(ToTheHeroPick());
  // Countries of the first scenario that a hero holds (4 is nobody's).
  const int countries[] = {5, 1, 2, 3, 6, 7, 8, 9};
  for (int i = 0; i < kTries; ++i) {
    const int country = countries[i % std::size(countries)];
    PickByNumber(country);
    ASSERT_TRUE(WaitForState([&](const State& s) { return s.phase == phase::AnswerForce; }))
        << "try " << i + 1 << ": " << country << " and Return picked nothing";
    ASSERT_EQ(last.picked, country - 1) << "try " << i + 1;
    x.Type("2");  // 否: the pick again
    ASSERT_TRUE(WaitForPhase(phase::PickForce)) << "try " << i + 1;
  }
}

TEST_F(RealWindow, ADigitHeldPastTheKeyRepeatCountsOnce) {
  // Held a second, the key repeats from the server's delay on (660 ms by default): still
  // one digit, and Return picks its country.
  ASSERT_NO_FATAL_FAILURE(ToTheHeroPick());
  for (int i = 0; i < kTries; ++i) {
    x.Type("5", 1s);
    x.Type("Return");
    ASSERT_TRUE(WaitForState([&](const State& s) { return s.phase == phase::AnswerForce; }))
        << "try " << i + 1 << ": 5 held and Return picked nothing";
    ASSERT_EQ(last.picked, 4) << "try " << i + 1;
    x.Type("2");  // 否: the pick again
    ASSERT_TRUE(WaitForPhase(phase::PickForce)) << "try " << i + 1;
  }
}

TEST_F(RealWindow, ANumberAndReturnPickTheCountryToInspect) {
  ASSERT_NO_FATAL_FAILURE(ToTheHeroPick());
  PickByNumber(1);  // country 1's force, whose country moves first
  ASSERT_TRUE(WaitForPhase(phase::AnswerForce));
  x.Type("1");  // 可
  x.Type("2");  // a level
  ASSERT_TRUE(WaitForPhase(phase::Command)) << lines->All();
  for (int i = 0; i < kTries; ++i) {
    const int country = 1 + i % 9;
    x.Type("3");  // 情報
    ASSERT_TRUE(WaitForPhase(phase::InfoPick)) << "try " << i + 1;
    PickByNumber(country);
    ASSERT_TRUE(WaitForState([](const State& s) { return s.phase != phase::InfoPick; }))
        << "try " << i + 1 << ": " << country << " and Return picked nothing";
    ASSERT_EQ(last.phase, phase::InfoPage1) << "try " << i + 1;
    ASSERT_EQ(last.target, country - 1) << "try " << i + 1;
    // Through its pages with OK, back to the turn's menu.
    while (last.phase != phase::Command) {
      const int page = last.phase;
      x.Type("Return");
      ASSERT_TRUE(WaitForState([page](const State& s) { return s.phase != page; })) << "try " << i + 1;
    }
  }
}

}  // namespace
}  // namespace zolga
