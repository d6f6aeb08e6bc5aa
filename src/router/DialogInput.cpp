#include "router/Input.h"

#include "base/Game.h"
#include "commands/Domestic.h"
#include "commands/Military.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
// The buttons of a dialog answer only while it is open in its own phase.
bool Answers(const Game& g, DialogId d) { return g.ui.dialog(d).open && g.s.phase == DialogPhase(d); }

int Value(const Game& g, DialogId d, int row) { return g.ui.dialog(d).rows[static_cast<std::size_t>(row)].value; }
}  // namespace

void DialogOk(Game& g, DialogId d) {
  if (!Answers(g, d)) return;
  switch (d) {
    case DialogId::HEI: MilitaryStep(g, Value(g, d, 0)); break;
    case DialogId::KOME: DomesticStep(g, 10 * Value(g, d, 0)); break;
    case DialogId::INPUT: DomesticStep(g, 10 * Value(g, d, 0), 10 * Value(g, d, 1), Value(g, d, 2)); break;
  }
  g.ui.dialog(d).open = false;
}

void DialogCancel(Game& g, DialogId d) {
  if (!Answers(g, d)) return;
  if (d == DialogId::HEI) {
    MilitaryStep(g, -1);
  } else {
    DomesticStep(g, -1);
  }
  g.ui.dialog(d).open = false;
}

}  // namespace zolga
