// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quantity dialog's slider told to a screen reader: named by its goods, its value the
// amount in them (not the slider's step), its description the amount in words.
#include <QAccessibleWidget>
#include <QString>
#include <functional>

namespace zolga::desktop::access {

struct AmountFacts {
  std::function<QString()> name;    // "Food"
  std::function<QString()> words;   // "Food 300 of 25000"
  std::function<long long()> value;  // 300
  std::function<long long()> most;   // 25000
  std::function<long long()> unit;   // 10: what one step is
  std::function<void(long long)> set;  // moves the slider to the step nearest an amount
};

class Amount : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  Amount(QWidget* slider, AmountFacts facts);
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  AmountFacts facts_;
};

void DescribeAmount(QWidget* slider, AmountFacts facts);
// Tells a reader that the slider's amount has changed.
void TellAmountChanged(QWidget* slider);
// Tells a reader that the keyboard now moves this slider.
void TellFocus(QWidget* widget);

}  // namespace zolga::desktop::access
