// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as a screen reader meets it: the events Qt sends it, recorded, and a window
// whose accessibility is on.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <vector>

#include "WindowFixture.h"
#include "speech/CountrySpeech.h"

namespace zolga::test {

struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QVariant value;
};

inline std::vector<Heard>& Log() {
  static std::vector<Heard> log;
  return log;
}

inline void Record(QAccessibleEvent* e) {
  QAccessibleInterface* i = e->accessibleInterface();
  if (i == nullptr) return;
  Heard h{e->type(), i->role(), i->text(QAccessible::Name), {}};
  if (e->type() == QAccessible::ValueChanged) h.value = static_cast<QAccessibleValueChangeEvent*>(e)->value();
  Log().push_back(h);
}

// The words of every notification shown since the log was last cleared.
inline QStringList Spoken() {
  QStringList words;
  for (const Heard& h : Log())
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) words << h.name;
  return words;
}

inline QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

class Reader : public WindowFixture {
 protected:
  static void SetUpTestSuite() {
    // Qt's bridge finds the accessibility bus a moment after the application starts.
    RunUntil([] { return QAccessible::isActive(); });
    QAccessible::installUpdateHandler(Record);
  }
  void SetUp() override {
    ASSERT_TRUE(QAccessible::isActive());
    Log().clear();
    WindowFixture::SetUp();
  }
  // The user's first turn, the game's window holding the keyboard.
  void FirstTurnWithTheKeyboard() {
    StartNewGame();
    ASSERT_TRUE(WaitForPhase(phase::Command));
    w.activateWindow();
    ASSERT_TRUE(test::RunUntil([&] { return w.isActiveWindow(); }));
  }
};


// The names of the focus events of the map's countries since the log was cleared.
inline QStringList FocusedCountries() {
  QStringList names;
  for (const Heard& h : Log())
    if (h.type == QAccessible::Focus && h.role == QAccessible::ListItem) names << h.name;
  return names;
}

// Whether the last focus event told of an object of this role and name: a reader speaks
// the last one.
inline bool Told(QAccessible::Role role, const QString& name) {
  for (auto h = Log().rbegin(); h != Log().rend(); ++h)
    if (h->type == QAccessible::Focus) return h->role == role && h->name == name;
  return false;
}

inline QString Told(const GameState& s, int country) { return QString::fromStdString(DescribeCountry(s, country, true)); }


}  // namespace zolga::test
