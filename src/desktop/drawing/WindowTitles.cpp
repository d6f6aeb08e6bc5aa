// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/WindowTitles.h"

#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga::desktop {

QString GameTitle() { return QString::fromUtf8(Tr(kDialogTitle)); }

QString SideWindowTitle(const char* what) {
  // TRANSLATORS: the title of a side window (the chronicle, the controls): the game's
  // name (%1$s), then what the window shows (%2$s).
  return QString::fromStdString(Format(Tr("%1$s — %2$s"), {Tr(kDialogTitle), Tr(what)}));
}

}  // namespace zolga::desktop
