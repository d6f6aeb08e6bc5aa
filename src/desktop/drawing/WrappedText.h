// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's line breaking (rules/view/LineBreak) for a line of Qt text, measured in a
// Qt type: the message panel's lines and the adviser's strip's.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <limits>

#include "view/LineBreak.h"

namespace zolga::desktop {

// The lines `line` breaks into in `room`, measured in `fm`: at most `most`, the last
// holding whatever is left.
QStringList WrappedLines(const QString& line, const QFontMetricsF& fm, LineRoom room,
                         int most = std::numeric_limits<int>::max());

}  // namespace zolga::desktop
