// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HandbookPages.h"

#include <QFile>
#include <QRegularExpression>

#include "base/Display.h"
#include "base/Phases.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// The second-level headings of the dialogs page, in the order of DialogId.
constexpr int kHireSection = 1;
// The controls page's section of the pad.
constexpr int kPadSection = 5;
constexpr int kSaleSection = 2;
constexpr int kTransportSection = 3;
// Counted on the victory page, unlike the dialogs page's sections above.
constexpr int kDefeatSection = 2;

bool InBattle(int p) {
  return (p >= phase::BattleDeclared && p <= phase::DefenderOrder) || p == phase::Settlement || p == phase::TurnOver;
}
}  // namespace

// The first match wins, so the order ranks the cases: the pad, an open dialog, then the phase.
HandbookPlace PlaceFor(int p, const Display& ui, bool defeated) {
  // The pad used last: the page names its buttons.
  if (ui.aids.device != InputDevice::Keys) return {"controls", kPadSection};
  if (ui.frmHEI.open) return {"dialogs", kHireSection};
  if (ui.frmKOME.open) return {"dialogs", kSaleSection};
  if (ui.frmINPUT.open) return {"dialogs", kTransportSection};
  // Tested before defeat, so from Victory upwards the page opens at its top even when defeated is
  // true.
  if (p >= phase::Victory) return {"victory"};
  if (p <= phase::AnswerForce) return {ui.frame(fraFILE).visible ? "saving" : "first-game"};
  if (defeated) return {"victory", kDefeatSection};
  if (InBattle(p)) return {"battles"};
  if (p == phase::NextTurn) return {"map-and-turn"};
  if (ui.frame(fraFILE).visible) return {"saving"};
  return {"commands"};
}

QString HandbookLanguage() {
  const QString own = QString::fromStdString(text::CurrentLanguage());
  // Only index.md is looked for, so a language that has it must have the other pages too: English
  // replaces a whole language, not a single page.
  return QFile::exists(QStringLiteral(":/handbook/%1/index.md").arg(own)) ? own : QStringLiteral("en");
}

QUrl HandbookUrl(const char* page) {
  return QUrl(QStringLiteral("qrc:/handbook/%1/%2.md").arg(HandbookLanguage(), QLatin1String(page)));
}

QString ReadablePage(const QString& markdown) {
  // Other HTML comments stay, as the mark needs the # and lowercase letters or hyphens:
  // "12<!--#some-rule-->" becomes "12".
  static const QRegularExpression mark(QStringLiteral("<!--#[a-z-]+-->"));
  return QString(markdown).remove(mark);
}

}  // namespace zolga::desktop
