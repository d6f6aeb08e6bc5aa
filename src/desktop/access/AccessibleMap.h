// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map told to a screen reader: a list of the twenty countries, each an item named by
// what its marker shows, the acting country selected, the one with the keyboard focus
// focused, and a pick that goes the way a click on the marker goes.
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace zolga::desktop::access {

// What the game knows of the map, asked anew each time a reader looks.
struct MapFacts {
  std::function<QString()> name;           // the map, or a battle's sides and day
  std::function<int()> count;              // the countries shown
  std::function<QString(int)> country;     // the words of country i
  std::function<QRect(int)> rect;          // its marker, in the map widget's pixels
  std::function<bool(int)> selected;       // the country whose turn it is
  std::function<int()> focused;            // the country with the keyboard focus, or -1
  std::function<bool()> picking;           // the game waits for a country to be picked
  std::function<void(int)> pick;           // picks country i as a click would
};

class AccessibleMap : public QAccessibleWidget {
 public:
  AccessibleMap(QWidget* map, MapFacts facts);
  ~AccessibleMap() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  const MapFacts& facts() const { return facts_; }

 private:
  MapFacts facts_;
  mutable std::vector<QAccessible::Id> children_;
};

// Describes the map widget so.
void DescribeMap(QWidget* map, MapFacts facts);
// Tells a reader that the keyboard focus is on country i of the map.
void TellMapFocus(QWidget* map, int country);

}  // namespace zolga::desktop::access
