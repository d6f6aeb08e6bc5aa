// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/Described.h"

#include <QWidget>

#include "access/AccessRegistry.h"

namespace zolga::desktop::access {

Described::Described(QWidget* w, QAccessible::Role role, Words words)
    : QAccessibleWidget(w, role), words_(std::move(words)) {}

QString Described::text(QAccessible::Text t) const {
  // An unset function falls through to Qt's own text, while one that returns an empty string has
  // that string used as it is.
  if (t == QAccessible::Name && words_.name) return words_.name();
  if (t == QAccessible::Description && words_.description) return words_.description();
  return QAccessibleWidget::text(t);
}

QAccessible::State Described::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // Added to the state Qt works out, so the other flags stay true to the widget, which itself is
  // not hidden.
  if (words_.hidden) s.invisible = true;
  return s;
}

void Describe(QWidget* w, QAccessible::Role role, Words words) {
  DescribeWith(w, [role, words](QObject* o) -> QAccessibleInterface* {
    return new Described(static_cast<QWidget*>(o), role, words);
  });
}

}  // namespace zolga::desktop::access
