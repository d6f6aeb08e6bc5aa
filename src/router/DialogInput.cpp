// SPDX-License-Identifier: GPL-3.0-or-later
#include "router/Input.h"

#include <array>

#include "base/Game.h"
#include "router/PhaseTable.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
// The buttons of a dialog answer only while it is open in its own phase.
Answer Answering(const Game& g, DialogId d) {
  const PhaseRow& row = PhaseRowOf(g.s.phase);
  return g.ui.dialog(d).open && row.dialog == d ? row.dialogAnswer : nullptr;
}
}  // namespace

void DialogOk(Game& g, DialogId d) {
  const Answer answer = Answering(g, d);
  if (answer == nullptr) return;
  // Each slider step stands for SliderUnit goods.
  std::array<int, 3> goods{};
  const std::vector<SliderRow>& rows = g.ui.dialog(d).rows;
  for (std::size_t i = 0; i < rows.size() && i < goods.size(); ++i)
    goods[i] = SliderUnit(d, static_cast<int>(i)) * rows[i].value;
  answer(g, goods[0], goods[1], goods[2]);
  g.ui.dialog(d).open = false;
  RefreshAdvice(g, true);
}

void DialogCancel(Game& g, DialogId d) {
  const Answer answer = Answering(g, d);
  if (answer == nullptr) return;
  answer(g, -1, 0, 0);
  g.ui.dialog(d).open = false;
  RefreshAdvice(g, true);
}

}  // namespace zolga
