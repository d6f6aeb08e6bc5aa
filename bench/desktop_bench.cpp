// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the desktop front end with the real window, timers and audio device:
//
//   desktop_bench turns GAME_DIR [seconds, default 20]
//       Computer-only play in the shown window: the mean time from one country turn to
//       the next while the engine advances on the fast timer (the waits that computer
//       battles hold are left out and reported apart).
//   desktop_bench tracks GAME_DIR [changes, default 200]
//       The time the event thread spends in each change of music track (PlayMusic with
//       a new track), on the real device, the soundfont loaded, and the time from the
//       change to the first sound of the new track handed to the output.
//   desktop_bench play GAME_DIR TRACK [seconds, default 60]
//       One track ("01" to "15") from its start on the real device, to listen to or to
//       record.
//   desktop_bench turn GAME_DIR [seconds, default 60]
//       A new game started in the shown window and carried by the timers into the
//       user's first turn, where it waits; prints "user's turn" once there, for
//       bench/measure_desktop.sh to measure the waiting process from outside.
//   desktop_bench zoom GAME_DIR [changes, default 60]
//       The time the event thread spends in each change of zoom (1x, 2x, 3x, 2x, 1x, …)
//       in the shown window of a game under way: the layout, then a whole repaint.
//
// GAME_DIR is the game folder (build/.../game) with the pictures and music.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/Music.h"
#include "base/Phases.h"
#include "desktop/DesktopGame.h"
#include "drawing/Fonts.h"
#include "app/PictureFiles.h"
#include "sound/SdlAudio.h"
#include "model/Scenarios.h"
#include "model/World.h"
#include "router/Input.h"
#include "support/ComputerOnly.h"

namespace {

using namespace zolga;
using namespace zolga::desktop;
using Clock = std::chrono::steady_clock;

struct BenchPlatform : Platform {
  std::string folder;
  std::string programFolder() override { return folder; }
  std::string saveFolder() override { return "/dev/null/"; }  // turns are timed, never saved
  bool otherCopyRunning() override { return false; }
  void centreMainWindow() override {}
  void quit() override {}
};


double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

long TurnNumber(const GameState& s) { return (12L * s.year + s.month) * kCountries + s.currentCountry; }

// The shown window of a game with the real pictures and audio device, at the title, or
// computer-only: the user's force 3 is out before the first turn, its countries gone to
// force 2.
struct ShownGame {
  SdlAudio audio;
  BenchPlatform platform;
  std::unique_ptr<DesktopGame> desktop;

  // False when the pictures cannot be loaded.
  bool start(const std::string& dir, bool computerOnly = true) {
    Pictures pictures;
    if (auto problem = LoadPictures(dir, pictures)) {
      std::fprintf(stderr, "%s\n", problem->c_str());
      return false;
    }
    platform.folder = dir;
    desktop = std::make_unique<DesktopGame>(std::move(pictures), audio.music(), audio.effect(), platform);
    desktop->load();
    desktop->window().show();
    if (computerOnly) {
      test::StartComputerOnlyGame(desktop->game(), 0, 1, 3, 2);
      desktop->refresh();
    }
    return true;
  }
};

int Turns(const std::string& dir, int seconds) {
  ShownGame shown;
  if (!shown.start(dir)) return 1;
  DesktopGame& game = *shown.desktop;
  const long firstTurn = TurnNumber(game.game().s);
  unsigned waits = 0;
  bool waiting = false;
  // Counts the waits (each lasts a second or more) by looking every 50 ms.
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const bool now = game.game().ui.timWAIT;
    if (now && !waiting) ++waits;
    waiting = now;
  });
  watch.start();
  QElapsedTimer wall;
  wall.start();
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
  QApplication::exec();
  const double wallMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
  const long turns = TurnNumber(game.game().s) - firstTurn;
  const double fastMs = std::chrono::duration<double, std::milli>(game.ticks().fastTime()).count();
  std::printf("computer-only play for %.1f s: %ld country turns (%.1f years), %u ticks\n", wallMs / 1000, turns,
              static_cast<double>(turns) / kCountries / 12, game.ticks().autoTicks());
  std::printf("time on the fast timer: %.1f ms; waits seen (battles): about %u, %.1f s\n", fastMs, waits,
              (wallMs - fastMs) / 1000);
  if (turns > 0) std::printf("mean time from one country turn to the next, waits left out: %.4f ms\n", fastMs / static_cast<double>(turns));
  return 0;
}

int Tracks(const std::string& dir, int changes) {
  SdlAudio audio;
  audio.waitUntilReady();
  std::printf("audio output %s%s\n", audio.outputOpen() ? "open" : "closed",
              audio.silentDriver() ? " (silent dummy driver)" : "");
  Game g;
  g.appDir = dir;
  g.io.music = &audio.music();
  // The output's stream gets going first, as it has long before a user changes anything.
  QElapsedTimer warmUp;
  warmUp.start();
  while (warmUp.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  std::vector<double> us, firstSoundMs;
  unsigned silent = 0;
  for (int i = 0; i < changes; ++i) {
    char track[3];
    std::snprintf(track, sizeof track, "%02d", 2 + i % 14);
    const unsigned startsBefore = audio.music().activity().starts;
    const auto t0 = Clock::now();
    PlayMusic(g, track);
    KeepMusicPlaying(g);
    const auto t1 = Clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    // The first sound: the output has taken samples of the new track.
    bool sounded = false;
    while (!sounded && Clock::now() - t1 < std::chrono::milliseconds(3000)) {
      const MusicActivity a = audio.music().activity();
      sounded = a.starts > startsBefore && a.played > 0;
      if (!sounded) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (sounded)
      firstSoundMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    else
      ++silent;
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  std::sort(us.begin(), us.end());
  std::printf("%d track changes: event thread blocked mean %.1f us, median %.1f us, longest %.1f us\n", changes,
              Mean(us), us[us.size() / 2], us.back());
  if (!firstSoundMs.empty()) {
    std::sort(firstSoundMs.begin(), firstSoundMs.end());
    std::printf("first sound of the new track taken by the output: mean %.1f ms, median %.1f ms, longest %.1f ms",
                Mean(firstSoundMs), firstSoundMs[firstSoundMs.size() / 2], firstSoundMs.back());
  }
  std::printf("; %u changes silent after 3 s\n", silent);
  std::printf("track starts: %u, renderings: %u\n", audio.music().activity().starts, audio.music().activity().renderings);
  // M: the output closed (what it held dropped), and the music taken again on unmuting.
  std::vector<double> offMs, onMs;
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto t0 = Clock::now();
    audio.setMuted(true);
    audio.settle();
    offMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    const unsigned starts = audio.music().activity().starts;
    t0 = Clock::now();
    audio.setMuted(false);
    const auto taken = [&] { return audio.music().activity().starts > starts && audio.music().activity().played > 0; };
    while (!taken() && Clock::now() - t0 < std::chrono::seconds(3))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    onMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(offMs.begin(), offMs.end());
  std::sort(onMs.begin(), onMs.end());
  // The turn effect: its mixer opened for it, and the sound started on it.
  std::vector<double> effectMs;
  const std::string effect = dir + "Sn01.Dat";
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto t0 = Clock::now();
    audio.effect().playAsync(effect);
    audio.settle();
    effectMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(effectMs.begin(), effectMs.end());
  std::printf("10 effects: started after median %.1f ms, longest %.1f ms; %u played; effect's mixer %s after\n",
              effectMs[5], effectMs.back(), audio.effect().played(), audio.effectsOpen() ? "open" : "closed");
  std::printf("20 mutes: output closed after median %.1f ms, longest %.1f ms; unmuted, music taken after median %.1f ms, longest %.1f ms\n",
              offMs[10], offMs.back(), onMs[10], onMs.back());
  return 0;
}

int Zoom(const std::string& dir, int changes) {
  ShownGame shown;
  if (!shown.start(dir)) return 1;
  DesktopGame& game = *shown.desktop;
  // The game holds still: only the zoom changes are timed.
  game.ticks().pause();
  const auto settle = [] {
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  settle();
  const int cycle[] = {2, 3, 2, 1};
  std::vector<double> ms;
  for (int i = 0; i < changes; ++i) {
    const auto t0 = Clock::now();
    game.window().setZoom(cycle[i % 4]);
    game.window().repaint();
    QCoreApplication::processEvents();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    settle();
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  std::printf("%d zoom changes: event thread mean %.2f ms, median %.2f ms, longest %.2f ms\n", changes,
              sum / static_cast<double>(ms.size()), ms[ms.size() / 2], ms.back());
  return 0;
}

int Play(const std::string& dir, const std::string& track, int seconds) {
  SdlAudio audio;
  audio.waitUntilReady();
  Game g;
  g.appDir = dir;
  g.io.music = &audio.music();
  PlayMusic(g, track);
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
  QApplication::exec();
  return 0;
}

int UserTurn(const std::string& dir, int seconds) {
  ShownGame shown;
  if (!shown.start(dir, false)) return 1;
  DesktopGame& game = *shown.desktop;
  // From the title: the first scenario, the force of country 1, level 1.
  Game& g = game.game();
  ClickButton(g, fraMODE, 0);
  ClickButton(g, fraSENA, 0);
  const MarkerPos m = MarkerTable[0];
  MapMouseDown(g, true, m.x + 4, m.y + 4);
  ClickButton(g, fraKAHI, 0);
  ClickButton(g, fraLV, 1);
  game.refresh();
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (g.s.phase != phase::Command) return;
    watch.stop();
    std::printf("user's turn, track %s\n", g.currentTrack.c_str());
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, [] { QCoreApplication::quit(); });
  });
  watch.start();
  QApplication::exec();
  return g.s.phase == phase::Command ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  KeepLargeTypeBold();
  QApplication app(argc, argv);
  QApplication::setFont(GothicFont(kWindowFontPx));
  if (argc < 3) {
    std::fprintf(stderr, "usage: desktop_bench turns|tracks|zoom|turn GAME_DIR [n], desktop_bench play GAME_DIR TRACK [seconds]\n");
    return 2;
  }
  const std::string mode = argv[1];
  std::string dir = argv[2];
  if (dir.back() != '/') dir += '/';
  if (mode == "turns") return Turns(dir, argc > 3 ? std::atoi(argv[3]) : 20);
  if (mode == "tracks") return Tracks(dir, argc > 3 ? std::atoi(argv[3]) : 200);
  if (mode == "zoom") return Zoom(dir, argc > 3 ? std::atoi(argv[3]) : 60);
  if (mode == "turn") return UserTurn(dir, argc > 3 ? std::atoi(argv[3]) : 60);
  if (mode == "play" && argc > 3) return Play(dir, argv[3], argc > 4 ? std::atoi(argv[4]) : 60);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
