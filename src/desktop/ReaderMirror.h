// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game told to a screen reader: the window's widgets described by what they mean (the
// words computed by the core's speech), and what changes announced as it appears. While
// no reader listens it does nothing at all.
#include <QAccessible>
#include <QAbstractItemView>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "base/Display.h"
#include "speech/Announcer.h"

namespace zolga {
struct Game;
}

namespace zolga::desktop {

class ChronicleWindow;
class MainWindow;
class QuantityDialogWindow;
class StandingsWindow;
namespace access {
class Notice;
}

class ReaderMirror : public QAccessible::ActivationObserver {
 public:
  // `pick` picks a country as a click on its marker does.
  ReaderMirror(const Game& g, MainWindow& window, std::function<void(int country)> pick);
  ~ReaderMirror() override;
  ReaderMirror(const ReaderMirror&) = delete;
  ReaderMirror& operator=(const ReaderMirror&) = delete;
  void accessibilityActiveChanged(bool active) override;

  // After every refresh: names and descriptions brought up to date, news announced.
  void follow();
  // A quantity dialog's window has just been made: its sliders described.
  void describe(QuantityDialogWindow& dialog);
  // The standings have just been built: the chart described in words.
  void describe(StandingsWindow& standings);
  // F2 or F3 has just shown its window: for a reader it takes the keyboard.
  void opened(ChronicleWindow& chronicle);
  void opened(StandingsWindow& standings);
  // What was last announced, and what waits to be in a run of announcements.
  const QString& announced() const;
  const QString& pending() const;
  // The panel's message is to be said again once the reader has named the window.
  bool sayingAgain() const { return again_.isActive(); }

 private:
  void followButtons();
  void followMapFocus();
  void opened(QWidget& side, QAbstractItemView& list, int row, int column);
  struct Watched {
    QPointer<QuantityDialogWindow> window;
    std::vector<QString> spoken;  // each slider's amount as last told
    int focus = -1;               // the slider the keys moved when last told
  };
  void followDialog(Watched& dialog);

  const Game& g_;
  MainWindow& window_;
  access::Notice* notice_;
  SpeechMemo memo_;
  std::array<std::vector<QString>, kFrameCount> names_;
  std::vector<Watched> dialogs_;
  bool firstFocused_ = false;
  int toldFocus_ = -1;  // the map's country last told as focused
  QSet<QWidget*> sideLists_;  // the side windows' lists that take the keyboard
  QTimer again_;
};

}  // namespace zolga::desktop
