// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/AccessibleMap.h"

#include <QWidget>

#include "access/AccessRegistry.h"

namespace zolga::desktop::access {

namespace {
// One country of the map: it lives as long as the map's interface, which owns its id.
class CountryItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CountryItem(const AccessibleMap* map, int index) : map_(map), index_(index) {}

  bool isValid() const override { return map_ != nullptr && map_->isValid(); }
  // A country has no QObject behind it, so Qt knows it by its registered id, and the parent comes
  // from map_ instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return map_->window(); }
  QAccessibleInterface* parent() const override { return const_cast<AccessibleMap*>(map_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return map_->facts().country(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Only the corner is mapped, as the size is the same on the screen. A 16 by 16 marker at (40,
  // 30), in a map whose corner is at (100, 200), is reported at (140, 230), still 16 by 16.
  QRect rect() const override {
    const QWidget* w = static_cast<QWidget*>(map_->object());
    const QRect r = map_->facts().rect(index_);
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const MapFacts& f = map_->facts();
    s.selectable = true;
    s.selected = f.selected(index_);
    s.focusable = f.picking();
    // Both must hold: the game may keep a focused country while another widget has the keyboard.
    s.focused = f.focused() == index_ && static_cast<QWidget*>(map_->object())->hasFocus();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast moves the pointer to the action base before it turns into void*; a plain `this`
    // would point at the wrong base.
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    return map_->facts().picking() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    // Asked again here, since the game may have stopped waiting for a pick after the reader
    // fetched the action names.
    if (action == pressAction() && map_->facts().picking()) map_->facts().pick(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const AccessibleMap* map_;
  int index_;
};
}  // namespace

AccessibleMap::AccessibleMap(QWidget* map, MapFacts facts)
    : QAccessibleWidget(map, QAccessible::List), facts_(std::move(facts)) {}

// The items point back at this map and Qt's registry holds them, so they are deleted by id before
// the map goes.
AccessibleMap::~AccessibleMap() {
  for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

QString AccessibleMap::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && facts_.name) return facts_.name();
  return QAccessibleWidget::text(t);
}

int AccessibleMap::childCount() const { return facts_.count(); }

// Makes items only when asked, in order, so that a position in children_ is also the country's
// index. A first call for child 3 registers 0, 1, 2 and 3; a later call for child 1 makes nothing
// new. The list never shrinks, but an index at or past the current count gives null.
QAccessibleInterface* AccessibleMap::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  while (static_cast<int>(children_.size()) <= index)
    children_.push_back(QAccessible::registerAccessibleInterface(
        new CountryItem(this, static_cast<int>(children_.size()))));
  return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

// Looks only among items already made and makes none, so a stranger's interface gives -1.
int AccessibleMap::indexOfChild(const QAccessibleInterface* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
  return -1;
}

// Takes a screen point and brings it into the widget's pixels, where the markers are measured. If
// markers overlap, the lowest index wins.
QAccessibleInterface* AccessibleMap::childAt(int x, int y) const {
  const QWidget* w = static_cast<QWidget*>(object());
  const QPoint p = w->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i)
    if (facts_.rect(i).contains(p)) return child(i);
  return nullptr;
}

QAccessibleInterface* AccessibleMap::focusChild() const {
  const int f = facts_.focused();
  return f >= 0 ? child(f) : nullptr;
}

void DescribeMap(QWidget* map, MapFacts facts) {
  // The maker keeps its own copy of the facts, so it can make the interface anew if an earlier one
  // was deleted.
  DescribeWith(map, [facts](QObject* o) -> QAccessibleInterface* {
    return new AccessibleMap(static_cast<QWidget*>(o), facts);
  });
}

void TellMapFocus(QWidget* map, int country) {
  if (!ReaderListens() || map == nullptr) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(map);
  if (iface == nullptr) return;
  QAccessibleInterface* item = iface->child(country);
  // An index out of range ends here, since child() answers it with null.
  if (item == nullptr) return;
  QAccessibleEvent event(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace zolga::desktop::access
