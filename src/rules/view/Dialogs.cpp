// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Dialogs.h"

#include <algorithm>
#include <array>

#include "base/Game.h"
#include "model/Arithmetic.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
constexpr int kGoodsStep = 10;  // gold or food a step of the sale and transport sliders

// The label over a slider: the goods, the amount chosen (%1$d) and the most there is
// (%2$d). The blanks are ideographic spaces.
// TRANSLATORS: a slider's label in the transport dialog: the gold chosen of the most there is.
constexpr std::array<const char*, 3> kTransportRowLabels = {N_("金　　%1$d/%2$d"),
                                                            // TRANSLATORS: the food chosen of the most there is.
                                                            N_("食糧　%1$d/%2$d"),
                                                            // TRANSLATORS: the soldiers chosen of the most there are.
                                                            N_("兵士　%1$d/%2$d")};

int SliderMax(long long units) { return static_cast<int>(std::clamp<long long>(units, 0, kSliderLimit)); }

const char* RowTemplate(DialogId d, int row) {
  switch (d) {
    // TRANSLATORS: the hire dialog's label: the soldiers chosen of the most the gold pays for.
    case DialogId::HEI: return N_("雇う兵士　%1$d/%2$d");
    case DialogId::KOME: return N_("食糧　%1$d/%2$d");
    case DialogId::INPUT: return kTransportRowLabels[static_cast<std::size_t>(row)];
  }
  return "%1$d/%2$d";
}

std::string RowLabel(DialogId d, int row, int value, int max) {
  const long long m = SliderUnit(d, row);
  return Format(Tr(RowTemplate(d, row)), {m * value, m * max});
}

// Every use starts from a fresh dialog whose sliders stand at 0.
void Reload(QuantityDialog& dlg, std::size_t rows) {
  dlg.rows.assign(rows, SliderRow{});
  dlg.focus = 0;
}

SliderRow* Row(Game& g, DialogId d, int row) {
  QuantityDialog& dlg = g.ui.dialog(d);
  if (row < 0 || row >= static_cast<int>(dlg.rows.size())) return nullptr;
  return &dlg.rows[static_cast<std::size_t>(row)];
}
}  // namespace

int SliderUnit(DialogId d, int row) {
  if (d == DialogId::KOME) return kGoodsStep;
  if (d == DialogId::INPUT && row < 2) return kGoodsStep;
  return 1;
}

std::string DialogHeading(DialogId d) {
  switch (d) {
    case DialogId::HEI: return Tr("兵士を新たに何人雇いますか？");
    case DialogId::KOME: return Tr("食糧をどれだけ売却しますか？");
    case DialogId::INPUT: return Tr("輸送する物資の配分をしてください");
  }
  return {};
}

void OpenHireDialog(Game& g) {
  Reload(g.ui.frmHEI, 1);
  SliderRow& r = g.ui.frmHEI.rows[0];
  // As many recruits as the gold pays for.
  r.max = SliderMax(g.s.current().gold / kHireCost);
  // The opener's first text has no blank before its 0, unlike the later ones.
  // TRANSLATORS: the hire dialog's first label: none chosen of the most (%1$d).
  r.label = Format(Tr("雇う兵士　0/%1$d"), {r.max});
  g.ui.frmHEI.open = true;
}

void OpenSaleDialog(Game& g) {
  Reload(g.ui.frmKOME, 1);
  SliderRow& r = g.ui.frmKOME.rows[0];
  const int unit = SliderUnit(DialogId::KOME, 0);
  r.max = SliderMax(g.s.current().food / unit);
  // TRANSLATORS: the sale dialog's first label: no food chosen of the most (%1$d).
  r.label = Format(Tr("食糧　0/%1$d"), {static_cast<long long>(unit) * r.max});
  g.ui.frmKOME.open = true;
}

void OpenTransportDialog(Game& g) {
  const Country& c = g.s.current();
  const std::array<int, 3> goods = {c.gold, c.food, c.soldiers};
  Reload(g.ui.frmINPUT, goods.size());
  for (int i = 0; i < 3; ++i) {
    SliderRow& r = g.ui.frmINPUT.rows[static_cast<std::size_t>(i)];
    r.max = SliderMax(goods[static_cast<std::size_t>(i)] / SliderUnit(DialogId::INPUT, i));
    r.label = RowLabel(DialogId::INPUT, i, 0, r.max);
  }
  g.ui.frmINPUT.open = true;
}

void SetSliderValue(Game& g, DialogId d, int row, int value) {
  SliderRow* r = Row(g, d, row);
  if (r == nullptr || !g.ui.dialog(d).open) return;
  const int v = std::clamp(value, 0, std::max(r->max, 0));
  if (v == r->value) return;
  r->value = v;
  r->label = RowLabel(d, row, r->value, r->max);
}

void SliderAll(Game& g, DialogId d, int row) {
  if (SliderRow* r = Row(g, d, row)) SetSliderValue(g, d, row, r->max);
}

}  // namespace zolga
