// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' titles: the game's name on the main window, its dialogs and its message
// boxes, and the name with what the window shows on the side windows.
#include <QString>

namespace zolga::desktop {

QString GameTitle();
// "ゾルガ — これまでの出来事" for the message id `what`.
QString SideWindowTitle(const char* what);

}  // namespace zolga::desktop
