// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget told to a screen reader by a role and by words that follow the game: the main
// window (a frame named after the game), a menu (a group named by its caption), a menu
// button ("1 Domestic", its cost and effect as its description), the strip (a status bar),
// the year and the month.
#include <QAccessibleWidget>
#include <QString>
#include <functional>

namespace zolga::desktop::access {

struct Words {
  std::function<QString()> name;
  std::function<QString()> description;  // may be empty
  bool hidden = false;                    // drawn for the eyes only, as a menu's "1>"
};

class Described : public QAccessibleWidget {
 public:
  Described(QWidget* w, QAccessible::Role role, Words words);
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

 private:
  Words words_;
};

// Describes `w` so, from now on.
void Describe(QWidget* w, QAccessible::Role role, Words words);

}  // namespace zolga::desktop::access
