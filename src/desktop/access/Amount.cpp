// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/Amount.h"

#include <QWidget>

#include "access/AccessRegistry.h"

namespace zolga::desktop::access {

Amount::Amount(QWidget* slider, AmountFacts facts) : QAccessibleWidget(slider, QAccessible::Slider), facts_(std::move(facts)) {}

QString Amount::text(QAccessible::Text t) const {
  // The facts are called here and below with no test for an empty function, so each of them must
  // be set.
  if (t == QAccessible::Name) return facts_.name();
  if (t == QAccessible::Description || t == QAccessible::Value) return facts_.words();
  return QAccessibleWidget::text(t);
}

void* Amount::interface_cast(QAccessible::InterfaceType t) {
  // The value interface is a second base, so the pointer must be cast to it before it becomes
  // void*.
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QVariant Amount::currentValue() const { return facts_.value(); }
// The value arrives in goods, not steps: with a unit of 10, a request for 300 passes on 300, not
// 30. A value that cannot be read as a number becomes 0.
void Amount::setCurrentValue(const QVariant& value) { facts_.set(value.toLongLong()); }
QVariant Amount::maximumValue() const { return facts_.most(); }
QVariant Amount::minimumValue() const { return 0LL; }
QVariant Amount::minimumStepSize() const { return facts_.unit(); }

void DescribeAmount(QWidget* slider, AmountFacts facts) {
  DescribeWith(slider, [facts](QObject* o) -> QAccessibleInterface* {
    return new Amount(static_cast<QWidget*>(o), facts);
  });
}

void TellAmountChanged(QWidget* slider) {
  if (!ReaderListens() || slider == nullptr) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(slider);
  // valueInterface() asks interface_cast(), so an interface without a value gives null and nothing
  // is told.
  if (iface == nullptr || iface->valueInterface() == nullptr) return;
  QAccessibleValueChangeEvent event(iface, iface->valueInterface()->currentValue());
  QAccessible::updateAccessibility(&event);
}

void TellFocus(QWidget* widget) {
  if (!ReaderListens() || widget == nullptr) return;
  // The event is about the widget itself, not a child of it.
  QAccessibleEvent event(widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace zolga::desktop::access
