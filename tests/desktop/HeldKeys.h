// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key as X11 delivers it while held, at the window system's time in ms: the key
// repeat sends a release and a press at one time, and Qt marks that pair as a repeat
// only when it finds the press already queued behind the release, which it may not.
// Every window that answers keys must count each held key once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <ostream>
#include <string>
#include <vector>

namespace zolga::test {

struct TimedKey {
  QEvent::Type type;
  ulong time;
  bool autoRepeat = false;
};

struct HeldCase {
  const char* name;
  std::vector<TimedKey> events;
  bool once;  // one stroke; false: two
};

inline const std::vector<HeldCase> kHeldCases = {
    {"EveryPairMarked",
     {{QEvent::KeyPress, 100}, {QEvent::KeyRelease, 760, true}, {QEvent::KeyPress, 760, true}, {QEvent::KeyRelease, 900}},
     true},
    {"TheFirstPairUnmarked",
     {{QEvent::KeyPress, 100},
      {QEvent::KeyRelease, 760},
      {QEvent::KeyPress, 760},
      {QEvent::KeyRelease, 800, true},
      {QEvent::KeyPress, 800, true},
      {QEvent::KeyRelease, 900}},
     true},
    {"ALaterPairUnmarked",
     {{QEvent::KeyPress, 100},
      {QEvent::KeyRelease, 760, true},
      {QEvent::KeyPress, 760, true},
      {QEvent::KeyRelease, 800},
      {QEvent::KeyPress, 800},
      {QEvent::KeyRelease, 900}},
     true},
    {"TwoStrokes",
     {{QEvent::KeyPress, 100}, {QEvent::KeyRelease, 130}, {QEvent::KeyPress, 200}, {QEvent::KeyRelease, 230}},
     false},
};

inline void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }
inline std::string HeldCaseName(const ::testing::TestParamInfo<HeldCase>& i) { return i.param.name; }

// The events of `c` for one key, sent to `to` as the window system would.
inline void SendHeld(QObject* to, const HeldCase& c, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     quint32 scanCode = 0, const QString& text = QString()) {
  for (const TimedKey& k : c.events) {
    QKeyEvent e(k.type, key, mods, scanCode, 0, 0, text, k.autoRepeat);
    e.setTimestamp(k.time);
    QApplication::sendEvent(to, &e);
  }
}

}  // namespace zolga::test
