// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/AccessRegistry.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace zolga::desktop::access {

namespace {
// The table is built on the first call, so it is ready even for a caller that runs during static
// initialisation.
QHash<QObject*, Maker>& Makers() {
  static QHash<QObject*, Maker> makers;
  return makers;
}

// Null for an object not in the table lets Qt go on to its other ways of making an interface.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  const auto found = Makers().constFind(object);
  return found == Makers().cend() ? nullptr : (*found)(object);
}
}  // namespace

void DescribeWith(QObject* object, Maker make) {
  if (object == nullptr) return;
  // Read before the insert, after which the answer would be true for every object. Describing an
  // object again replaces its maker but adds no second connection.
  const bool known = Makers().contains(object);
  Makers().insert(object, std::move(make));
  // Without this removal a later object at the same address would be given the old one's maker.
  if (!known) QObject::connect(object, &QObject::destroyed, [object] { Makers().remove(object); });
  // An interface Qt made already (a label's text set while a reader listens) gives way,
  // so that the next look makes this one.
  if (ReaderListens())
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallFactory() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

bool ReaderListens() { return QAccessible::isActive(); }

void TellFocusedChild(QWidget* widget) {
  if (!ReaderListens() || widget == nullptr || !widget->hasFocus()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QAccessibleInterface* child = iface != nullptr ? iface->focusChild() : nullptr;
  // With no focused child there is nothing to add to the widget's own focus event.
  if (child == nullptr) return;
  QAccessibleEvent event(child, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace zolga::desktop::access
