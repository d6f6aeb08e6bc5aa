// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game's widgets are told to a screen reader. A widget whose meaning Qt cannot
// know (the map, a menu frame, the strip) is described by an interface made here; the
// room that owns the widget hands the maker in before the widget is first shown, and the
// factory installed once the QApplication exists makes it when a reader first asks.
#include <QAccessible>
#include <functional>

class QObject;
class QWidget;

namespace zolga::desktop::access {

using Maker = std::function<QAccessibleInterface*(QObject* object)>;

// `object` is to be described by what `make` returns; forgotten when it is destroyed.
void DescribeWith(QObject* object, Maker make);
// The factory for the described widgets: once, after the QApplication is made.
void InstallFactory();
// Whether an assistive technology listens; nothing is worded for it otherwise.
bool ReaderListens();
// Tells a reader that the keyboard is on the focused child of `widget` (a table's current
// cell, the map's country), after Qt's own word that the widget has the focus.
void TellFocusedChild(QWidget* widget);

}  // namespace zolga::desktop::access
