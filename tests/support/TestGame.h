// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes of the outside world and a game wired to them, for tests without a window.
#include <deque>
#include <string>
#include <vector>

#include "base/Game.h"
#include "base/Random.h"

namespace zolga::test {

// A clock in the first minute of the day: `now` is its second, `msec` the milliseconds
// into that second.
struct FakeClock : Clock {
  int now = 0;
  int msec = 0;
  int msecOfDay() override { return now * 1000 + msec; }
  void tick() { now = (now + 1) % 60; }
  void advance(int ms) {
    msec += ms;
    for (; msec >= 1000; msec -= 1000) tick();
  }
};

// Serves queued draws first, then falls back to a seeded generator.
struct ScriptedRandom : Random {
  std::deque<double> queued;
  SeededRandom fallback{[] { return 12345u; }};
  int draws = 0;
  int reseeds = 0;
  void seedFromClock() override {
    ++reseeds;
    fallback.seedFromClock();
  }
  double next() override {
    ++draws;
    if (!queued.empty()) {
      const double r = queued.front();
      queued.pop_front();
      return r;
    }
    return fallback.next();
  }
};

// Records every command the game sends the music device.
struct FakeMusic : MusicDevice {
  std::vector<std::string> log;
  bool stopped = false;
  void stop() override { log.push_back("stop"); }
  void close() override { log.push_back("close"); }
  void openSequencer(const std::string& path) override { log.push_back("open " + path); }
  void playFromStart() override {
    log.push_back("play");
    stopped = false;
  }
  bool isStopped() override { return stopped; }
};

struct FakeEffect : EffectPlayer {
  std::vector<std::string> played;
  void playAsync(const std::string& path) override { played.push_back(path); }
};

struct FakeMessageBox : MessageBox {
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  bool answer = false;  // what the user answers every question
  void show(const std::string& text) override { shown.push_back(text); }
  bool ask(const std::string& text) override {
    asked.push_back(text);
    return answer;
  }
};

struct FakePlatform : Platform {
  std::string folder = "/game";
  // No folder can ever be made below /dev/null, so a test saves only where it says.
  std::string saves = "/dev/null/saves";
  bool otherCopy = false;
  int centred = 0;
  int quits = 0;
  std::string programFolder() override { return folder; }
  std::string saveFolder() override { return saves; }
  bool otherCopyRunning() override { return otherCopy; }
  void centreMainWindow() override { ++centred; }
  void quit() override { ++quits; }
};

// Plain pictures of the right sizes: a map in one colour with white marker interiors
// inside black frames, and faces whose cells differ so copies can be told apart.
inline Pictures MakeTestPictures() {
  Pictures p;
  p.map = Surface(kMapWidth, kMapHeight, 0x2060C0);
  for (const MarkerPos& m : MarkerTable) {
    FillBox(p.map, m.x - 2, m.y - 2, m.x + 10, m.y + 10, 0x000000);
    FillBox(p.map, m.x, m.y, m.x + 8, m.y + 8, 0xFFFFFF);
  }
  p.faces = Surface(640, 448, 0);
  for (int h = 0; h < 70; ++h) {
    const Point o = faceOrigin(h);
    FillBox(p.faces, o.x, o.y, o.x + 63, o.y + 63, 0x100000u + static_cast<std::uint32_t>(h));
  }
  p.rulerFrame = Surface(130, 80, 0xAA0000);
  p.battleFrame = Surface(130, 80, 0x00AA00);
  return p;
}

struct TestGame {
  FakeClock clock;
  ScriptedRandom random;
  FakeMusic music;
  FakeEffect effect;
  FakeMessageBox box;
  FakePlatform platform;
  Game g;

  TestGame() {
    g.io = Ports{&clock, &random, &music, &effect, &box, &platform};
    g.pics = MakeTestPictures();
  }
  GameState& s() { return g.s; }
  Display& ui() { return g.ui; }
};

}  // namespace zolga::test
