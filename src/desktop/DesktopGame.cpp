// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopGame.h"

#include <QApplication>
#include <cstdio>
#include <utility>

#include "app/Settings.h"
#include "base/Phases.h"
#include "drawing/ZoomLevels.h"
#include "flow/StartUp.h"
#include "router/Input.h"
#include "router/OpenClose.h"
#include "router/PromptGuard.h"
#include "router/TurnMarker.h"
#include "speech/Announcer.h"

namespace zolga::desktop {

namespace {
constexpr std::array<DialogId, 3> kDialogs = {DialogId::HEI, DialogId::KOME, DialogId::INPUT};
}

DesktopGame::DesktopGame(Pictures pictures, MusicDevice& music, EffectPlayer& effect, Platform& platform, int zoom)
    : random_(MakeClockRandom()),
      messageBox_([this] { return static_cast<QWidget*>(window_.get()); },
                  [this] {
                    // The message box waits in a loop of its own: show what the game has
                    // just said. The timers go on ticking meanwhile, as under any modal
                    // window, so that a wait under way neither stands still nor ends early.
                    if (window_) window_->mirror(g_.ui);
                    if (tracing_) std::fprintf(stderr, "zolga: box\n");
                  },
                  nullptr),
      // A full-screen window stays where it is when the title centres the window.
      platform_(platform,
                [this]() -> QWidget* { return window_ && !window_->fullScreen() ? window_.get() : nullptr; }) {
  g_.io = Ports{&clock_, &random_, &music, &effect, &messageBox_, &platform_};
  g_.pics = std::move(pictures);
  window_ = std::make_unique<MainWindow>(g_.ui, *this, zoom);
  messageBox_.setZoom(window_->zoom());
  ticks_ = std::make_unique<TickDriver>(g_, [this] { refresh(); });
  closeRequests_ = std::make_unique<CloseRequests>(*window_);
  reader_ = std::make_unique<ReaderMirror>(g_, *window_, [this](int c) {
    // A pick from the reader goes as a click in the middle of the country's marker.
    mapPressed(true, g_.s.country(c).markerX + 4, g_.s.country(c).markerY + 4);
  });
  tracing_ = qEnvironmentVariableIsSet("ZOLGA_TRACE");
  // ZOLGA_SEED set: the same draws at every start, for tests that play one game two ways.
  bool seeded = false;
  const qulonglong seed = qEnvironmentVariable("ZOLGA_SEED").toULongLong(&seeded);
  if (seeded) random_ = SeededRandom([seed] { return static_cast<std::uint64_t>(seed); });
  pads_ = std::make_unique<PadControl>(*this);
}

DesktopGame::~DesktopGame() {
  // The window's last events (the focus leaving a button as it goes) find no game.
  closing_ = true;
  pads_.reset();
  closeRequests_.reset();
  reader_.reset();
  standings_.reset();
  chronicle_.reset();
  for (auto& d : dialogs_) d.reset();
  ticks_.reset();
}

void DesktopGame::load() {
  // A settings file the game would not read is told of where the player can find it.
  g_.chronicle.setRunNote(SettingsRefusal());
  LoadEvent(g_);
  refresh();
}

void DesktopGame::refresh() {
  if (closing_) return;
  // The load and a dialog's slider change the game outside the router's inputs.
  RefreshAdvice(g_);
  window_->mirror(g_.ui);
  if (GuardAwaitsDrawing(g_)) {
    // A prompt that came unasked: a key held as it came was meant for something else,
    // and the guard's time counts from when the player can see it.
    window_->forgetHeldKeys();
    window_->repaint();
    GuardDrawn(g_);
  }
  syncMapSigns();
  syncDialogs();
  if (chronicle_) chronicle_->follow();
  if (standings_) standings_->follow();
  reader_->follow();
  ticks_->schedule();
  trace();
}

void DesktopGame::trace() {
  if (!tracing_) return;
  // Each message shown, once, for the tests that count what a screen reader said of them.
  if (g_.ui.messageRepaints != tracedMessages_) {
    tracedMessages_ = g_.ui.messageRepaints;
    std::fprintf(stderr, "zolga: message %s\n", SpokenText(g_.ui.lblMES.text).c_str());
  }
  // And what the keys and the pad act on: OK shown, the button pointed, the map's focus;
  // and the battle's day.
  const Aids& a = g_.ui.aids;
  const std::array<int, 8> now{g_.s.phase,     g_.s.pickedCountry, g_.s.targetCountry, g_.ui.okVisible ? 1 : 0,
                               a.pointedFrame, a.pointedButton,    a.mapFocus,        g_.s.battleDay};
  if (now == traced_) return;
  traced_ = now;
  std::fprintf(stderr, "zolga: phase %d picked %d target %d ok %d pointed %d %d focus %d day %d\n", now[0], now[1],
               now[2], now[3], now[4], now[5], now[6], now[7]);
}

void DesktopGame::syncMapSigns() {
  const int marked = MarkedCountry(g_);
  window_->map().showRing(
      marked < 0 ? std::nullopt
                 : std::optional<QPoint>(QPoint(g_.s.country(marked).markerX, g_.s.country(marked).markerY)));
  // The truces while the map is the game's, from the pick of a force to the last battle,
  // and never over a battle's faces.
  // So are the forces' marks, which the map draws while they are on.
  std::vector<TruceSign> truces;
  std::vector<ForceMark> marks;
  const int phase = g_.s.phase;
  if (phase != phase::Title && phase < phase::Victory && g_.ui.aids.mapShown)
    for (const Country& c : g_.s.countries) {
      if (c.truceMonths > 0) truces.push_back(TruceSign{QPoint(c.markerX, c.markerY), c.truceMonths});
      marks.push_back(ForceMark{QPoint(c.markerX, c.markerY), c.owner});
    }
  window_->map().showTruces(std::move(truces));
  window_->map().showMarks(std::move(marks));
}

void DesktopGame::syncDialogs() {
  for (DialogId d : kDialogs) {
    auto& w = dialogs_[static_cast<std::size_t>(d)];
    const bool open = g_.ui.dialog(d).open;
    if (open && !w) {
      // Every use starts from a fresh window, as the core starts from fresh rows.
      w = std::make_unique<QuantityDialogWindow>(g_, d, [this] { refresh(); }, window_->zoom(), window_.get());
      reader_->describe(*w);
      w->show();
    } else if (!open && w) {
      w->hide();
      w.release()->deleteLater();
    } else if (w) {
      w->mirror();
    }
  }
}

void DesktopGame::buttonClicked(FrameId frame, int index) {
  ClickButton(g_, frame, index);
  refresh();
}

void DesktopGame::buttonPointed(FrameId frame, int index) {
  if (closing_) return;
  PointAtButton(g_, frame, index);
  refresh();
}

void DesktopGame::okClicked() {
  ClickOk(g_);
  refresh();
}

void DesktopGame::keyReleased(int keyCode) {
  const bool escapeFree = keyCode == kKeyEscape && !EscapeActs(g_);
  KeyHandler(g_, keyCode);
  if (escapeFree) closeSideWindow();
  refresh();
}

void DesktopGame::closeSideWindow() {
  // The one opened last goes first, as a stack of windows would.
  QWidget* open[2] = {chronicle_.get(), standings_.get()};
  if (lastSide_ == standings_.get()) std::swap(open[0], open[1]);
  for (QWidget* w : open) {
    if (w != nullptr && w->isVisible()) {
      w->close();
      return;
    }
  }
}

void DesktopGame::mapMoved(int x, int y) {
  MapMouseMove(g_, x, y);
  refresh();
}

void DesktopGame::mapPressed(bool left, int x, int y) {
  MapMouseDown(g_, left, x, y);
  refresh();
}

void DesktopGame::mapLeft() {
  if (closing_) return;
  MapMouseLeave(g_);
  refresh();
}

void DesktopGame::zoomChanged(int zoom, bool chosen) {
  // Only the look changes: the game and its timers go on as they were.
  for (auto& d : dialogs_)
    if (d) d->setZoom(zoom);
  messageBox_.setZoom(zoom);
  if (chronicle_) chronicle_->setZoom(zoom);
  if (standings_) standings_->setZoom(zoom);
  if (chosen) SaveZoom(zoom);
}

ChronicleWindow& DesktopGame::chronicle() {
  // Built at its first use: a game that never looks at it never pays for it.
  if (!chronicle_) {
    chronicle_ = std::make_unique<ChronicleWindow>(g_.chronicle, window_.get());
    chronicle_->setZoom(window_->zoom());
  }
  return *chronicle_;
}

StandingsWindow& DesktopGame::standings() {
  if (!standings_) {
    standings_ = std::make_unique<StandingsWindow>(g_, window_.get());
    standings_->setZoom(window_->zoom());
    reader_->describe(*standings_);
  }
  return *standings_;
}

void DesktopGame::chronicleRequested() {
  chronicle().toggle();
  if (!chronicle_->isVisible()) return;
  lastSide_ = chronicle_.get();
  reader_->opened(*chronicle_);
}

void DesktopGame::standingsRequested() {
  standings().toggle();
  if (!standings_->isVisible()) return;
  lastSide_ = standings_.get();
  reader_->opened(*standings_);
}

HandbookPlace DesktopGame::handbookPlace() const { return PlaceFor(g_.s.phase, g_.ui, g_.s.playerDefeated); }

void DesktopGame::newGameRequested() {
  // Never while a dialog or a message box waits for its answer.
  if (QApplication::activeModalWidget() != nullptr) return;
  AskNewGame(g_);
  refresh();
}

bool DesktopGame::windowClosing() {
  if (closing_) return true;
  // A second close while the question is up waits for its answer.
  if (askingToClose_) return false;
  askingToClose_ = true;
  const bool close = MayClose(g_);
  askingToClose_ = false;
  // A signal under the question has ended the game already.
  if (closing_) return true;
  if (!close) {
    refresh();
    return false;
  }
  closing_ = true;
  ticks_->pause();
  FormUnload(g_);
  return true;
}

void DesktopGame::endUnasked() {
  if (closing_) return;
  SaveBeforeTheEnd(g_);
  closing_ = true;
  ticks_->pause();
  FormUnload(g_);
}

void DesktopGame::commitData() {
  if (!closing_) SaveBeforeTheEnd(g_);
}

}  // namespace zolga::desktop
