// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ReaderMirror.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QWindow>
#include <QPointer>
#include <QTimer>

#include "access/AccessRegistry.h"
#include "access/AccessibleMap.h"
#include "access/Amount.h"
#include "access/Described.h"
#include "access/Notice.h"
#include "base/Game.h"
#include "base/Phases.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/QuantityDialogWindow.h"
#include "dialogs/StandingsWindow.h"
#include "router/MapFocus.h"
#include "router/TurnMarker.h"
#include "speech/CountrySpeech.h"
#include "speech/DialogSpeech.h"
#include "speech/HistorySpeech.h"
#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"
#include "window/MainWindow.h"

namespace zolga::desktop {

namespace {
constexpr int kAfterWindowNamedMs = 700;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString AdviceWords(const std::string& advice) { return Q(SpokenAdvice(advice)); }

bool BattleShown(const Game& g) {
  return g.s.phase >= phase::BattleDeclared && g.s.phase <= phase::Settlement && !g.ui.aids.mapShown;
}

access::MapFacts MapFactsOf(const Game& g, MapWidget& map, std::function<void(int)> pick) {
  access::MapFacts f;
  f.name = [&g] {
    if (BattleShown(g)) return Q(DescribeBattle(g.s));
    // TRANSLATORS: the map's name for a screen reader.
    QString name = Q(TrC("speech", "地図"));
    const int marked = MarkedCountry(g);
    if (marked >= 0) name += ' ' + Q(FormatPlain(TrC("speech", "%1$d番国の手番"), {marked + 1}));
    return name;
  };
  f.count = [] { return kCountries; };
  f.country = [&g](int i) { return Q(DescribeCountry(g.s, i, g.s.phase != phase::Title)); };
  f.rect = [&g, &map](int i) {
    const Country& c = g.s.country(i);
    // The marker and the margin round it that a click still finds.
    return map.toWidget(QRect(c.markerX - 4, c.markerY - 4, 16, 16));
  };
  f.selected = [&g](int i) { return MarkedCountry(g) == i; };
  f.focused = [&g] { return g.ui.aids.mapFocus; };
  f.picking = [&g] { return WaitsForPick(g); };
  f.pick = std::move(pick);
  return f;
}
}  // namespace

ReaderMirror::ReaderMirror(const Game& g, MainWindow& window, std::function<void(int)> pick)
    : g_(g), window_(window), notice_(new access::Notice(&window)) {
  // The QApplication exists by now, as the factory needs.
  access::InstallFactory();
  access::Describe(&window, QAccessible::Window, access::Words{[] { return Q(Tr(kDialogTitle)); }, {}});
  access::Describe(&window.strip(), QAccessible::StatusBar,
                   access::Words{[&g] { return AdviceWords(g.ui.aids.advice); }, {}});
  access::Describe(&window.year(), QAccessible::StaticText,
                   // TRANSLATORS: the year label's name for a screen reader; %1$s is the label's text.
                   access::Words{[&g] { return Q(FormatPlain(TrC("speech", "年：%1$s"), {g.ui.lblYEAR.text})); }, {}});
  access::Describe(&window.month(), QAccessible::StaticText,
                   // TRANSLATORS: the month label's name for a screen reader; %1$s is the label's text.
                   access::Words{[&g] { return Q(FormatPlain(TrC("speech", "月：%1$s"), {g.ui.lblMONTH.text})); }, {}});
  for (int f = 0; f < kFrameCount; ++f) {
    MenuFrame& frame = window.frame(static_cast<FrameId>(f));
    access::Describe(&frame, QAccessible::Grouping, access::Words{[&frame] { return frame.caption(); }, {}});
    for (int b = 0; b < frame.buttonCount(); ++b)
      access::Describe(&frame.number(b), QAccessible::StaticText, access::Words{{}, {}, true});
  }
  access::DescribeMap(&window.map(), MapFactsOf(g, window.map(), std::move(pick)));
  QAccessible::installActivationObserver(this);
  // As the map or a side window's list takes the keyboard (also back with its window's
  // activation), the country or the row it lands on is told, once Qt has told of the
  // widget itself.
  QObject::connect(qApp, &QApplication::focusChanged, notice_, [this](QWidget*, QWidget* now) {
    if (now == nullptr || !access::ReaderListens()) return;
    const bool map = now == &window_.map();
    if (!map && !sideLists_.contains(now)) return;
    if (map) {
      toldFocus_ = -1;
      QTimer::singleShot(0, notice_, [this] { followMapFocus(); });
      return;
    }
    QTimer::singleShot(0, notice_, [widget = QPointer<QWidget>(now)] {
      if (widget) access::TellFocusedChild(widget);
    });
  });
  // What the panel said before the reader followed the window into view is said again
  // once the window first takes the focus.
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, notice_, [this](QWindow* w) {
    if (w == nullptr || w != window_.windowHandle() || firstFocused_) return;
    firstFocused_ = true;
    // Words still waiting to be told come after the focus and are heard: not twice.
    if (!notice_->pending().isEmpty()) return;
    // After the reader has named the window, which it does on the same focus.
    again_.start(kAfterWindowNamedMs);
  });
  again_.setSingleShot(true);
  QObject::connect(&again_, &QTimer::timeout, notice_, [this] {
    if (access::ReaderListens()) notice_->say(Q(memo_.message));
  });
}

ReaderMirror::~ReaderMirror() { QAccessible::removeActivationObserver(this); }

void ReaderMirror::accessibilityActiveChanged(bool active) {
  // A reader that comes after the game started hears what the panel says now.
  if (active) follow();
}

const QString& ReaderMirror::announced() const { return notice_->said(); }

const QString& ReaderMirror::pending() const { return notice_->pending(); }

void ReaderMirror::follow() {
  if (!access::ReaderListens()) return;
  followButtons();
  followMapFocus();
  notice_->say(Q(NextAnnouncement(g_, memo_)));
  std::erase_if(dialogs_, [](const Watched& w) { return w.window.isNull(); });
  for (Watched& d : dialogs_) followDialog(d);
}

void ReaderMirror::followButtons() {
  const Aids& aids = g_.ui.aids;
  for (int f = 0; f < kFrameCount; ++f) {
    MenuFrame& frame = window_.frame(static_cast<FrameId>(f));
    const std::vector<Button>& buttons = g_.ui.frame(static_cast<FrameId>(f)).buttons;
    std::vector<QString>& names = names_[static_cast<std::size_t>(f)];
    names.resize(static_cast<std::size_t>(frame.buttonCount()));
    for (int b = 0; b < frame.buttonCount() && b < static_cast<int>(buttons.size()); ++b) {
      // TRANSLATORS: a menu button's name for a screen reader: its number and its caption.
      const QString name = Q(FormatPlain(TrC("speech", "%1$d %2$s"), {b + 1, buttons[static_cast<std::size_t>(b)].caption}));
      QPushButton& w = frame.button(b);
      if (names[static_cast<std::size_t>(b)] != name) {
        names[static_cast<std::size_t>(b)] = name;
        w.setAccessibleName(name);
      }
      // The pointed button's cost and effect are the strip's words.
      const bool pointed = aids.pointedFrame == f && aids.pointedButton == b;
      const QString description = pointed ? AdviceWords(aids.advice) : QString();
      if (w.accessibleDescription() != description) w.setAccessibleDescription(description);
    }
  }
}

void ReaderMirror::followMapFocus() {
  // Each move of the focus on the map is told, the country that has it spoken.
  const int focus = g_.ui.aids.mapFocus;
  const bool held = focus >= 0 && window_.map().hasFocus();
  if (held && focus != toldFocus_ && access::ReaderListens()) access::TellMapFocus(&window_.map(), focus);
  toldFocus_ = held ? focus : -1;
}

void ReaderMirror::describe(StandingsWindow& standings) {
  const Game& g = g_;
  HistoryChart& chart = standings.chart();
  // The chart's text: every force's newest figures and their change over the last year.
  access::Describe(&chart, QAccessible::Chart,
                   access::Words{[] { return QString::fromUtf8(Tr(kStandingsHistoryPage)); },
                                 [&g] { return Q(DescribeHistory(g.history, g.s)); }});
  // Tab comes to it after the figure's box, and the reader reads its words.
  chart.setFocusPolicy(Qt::TabFocus);
}

void ReaderMirror::opened(QWidget& side, QAbstractItemView& list, int row, int column) {
  // A side window opened for a reader takes the keyboard, so that the reader names it and
  // reads the row the focus lands on; Esc gives the keyboard back to the game.
  if (!access::ReaderListens() || !side.isVisible()) return;
  sideLists_.insert(&list);
  list.setFocusPolicy(Qt::StrongFocus);
  if (QAbstractItemModel* model = list.model(); model != nullptr && row >= 0 && row < model->rowCount())
    list.setCurrentIndex(model->index(row, column));
  side.activateWindow();
  list.setFocus(Qt::ActiveWindowFocusReason);
}

void ReaderMirror::opened(ChronicleWindow& chronicle) {
  // The newest entry, its text.
  opened(chronicle, chronicle.list(), chronicle.rows() - 1, 1);
}

void ReaderMirror::opened(StandingsWindow& standings) {
  QTableView& table = standings.countries();
  standings.pages().setCurrentIndex(0);
  // Tab leaves a table for the next, the pages' tabs and the chart, and Ctrl+Tab turns
  // the page, rather than moving from cell to cell, which the arrows do.
  table.setTabKeyNavigation(false);
  standings.forces().setTabKeyNavigation(false);
  // The first country, whose first cell tells the whole row.
  opened(standings, table, 0, 0);
}

void ReaderMirror::describe(QuantityDialogWindow& dialog) {
  const DialogId d = dialog.id();
  for (int row = 0; row < dialog.rowCount(); ++row) {
    access::AmountFacts facts;
    facts.name = [d, row] { return Q(SliderName(d, row)); };
    // The game outlives every window; this mirror may not.
    const Game& g = g_;
    facts.words = [&g, d, row] { return Q(SliderAmount(g.ui.dialog(d), d, row)); };
    const auto at = [&g, d, row]() -> const SliderRow* {
      const QuantityDialog& q = g.ui.dialog(d);
      return row < static_cast<int>(q.rows.size()) ? &q.rows[static_cast<std::size_t>(row)] : nullptr;
    };
    facts.value = [at, d, row] { return at() ? static_cast<long long>(at()->value) * SliderUnit(d, row) : 0LL; };
    facts.most = [at, d, row] { return at() ? static_cast<long long>(at()->max) * SliderUnit(d, row) : 0LL; };
    facts.unit = [d, row] { return static_cast<long long>(SliderUnit(d, row)); };
    QPointer<QuantityDialogWindow> window(&dialog);
    facts.set = [window, d, row](long long amount) {
      if (window) window->slider(row).setValue(static_cast<int>(amount / SliderUnit(d, row)));
    };
    access::DescribeAmount(&dialog.slider(row), std::move(facts));
  }
  dialogs_.push_back(Watched{&dialog, {}, -1});
}

void ReaderMirror::followDialog(Watched& watched) {
  QuantityDialogWindow& dialog = *watched.window;
  const QuantityDialog& q = g_.ui.dialog(dialog.id());
  if (!q.open) return;
  const int rows = std::min(dialog.rowCount(), static_cast<int>(q.rows.size()));
  watched.spoken.resize(static_cast<std::size_t>(rows));
  // Each change of an amount is told; the slider the keys move speaks it.
  QString said;
  for (int row = 0; row < rows; ++row) {
    const QString words = Q(SliderAmount(q, dialog.id(), row));
    QString& last = watched.spoken[static_cast<std::size_t>(row)];
    if (last == words) continue;
    const bool first = last.isEmpty();
    last = words;
    access::TellAmountChanged(&dialog.slider(row));
    if (!first && row == q.focus) said = words;
  }
  if (watched.focus != q.focus && q.focus >= 0 && q.focus < rows) {
    watched.focus = q.focus;
    access::TellFocus(&dialog.slider(q.focus));
  }
  notice_->say(said);
}

}  // namespace zolga::desktop
