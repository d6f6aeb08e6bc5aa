#include "view/Dialogs.h"

#include <algorithm>
#include <array>

#include "base/Game.h"
#include "model/NumberText.h"

namespace zolga {

namespace {
constexpr int kSliderLimit = 9999;

// The word in front of each transport row; the blanks are ideographic spaces.
constexpr std::array<const char*, 3> kTransportRowWords = {"金　　", "食糧　", "兵士　"};

int SliderMax(long long units) { return static_cast<int>(std::clamp<long long>(units, 0, kSliderLimit)); }

std::string RowLabel(DialogId d, int row, int value, int max) {
  const int m = SliderUnit(d, row);
  const std::string shown = Num(static_cast<long long>(m) * value) + "/" + Num(static_cast<long long>(m) * max);
  switch (d) {
    case DialogId::HEI: return "雇う兵士　" + shown;
    case DialogId::KOME: return "食糧　" + shown;
    case DialogId::INPUT: return kTransportRowWords[static_cast<std::size_t>(row)] + shown;
  }
  return shown;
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
  if (d == DialogId::KOME) return 10;
  if (d == DialogId::INPUT && row < 2) return 10;
  return 1;
}

std::string DialogHeading(DialogId d) {
  switch (d) {
    case DialogId::HEI: return "兵士を新たに何人雇いますか？";
    case DialogId::KOME: return "食糧をどれだけ売却しますか？";
    case DialogId::INPUT: return "輸送する物資の配分をしてください";
  }
  return {};
}

void OpenHireDialog(Game& g) {
  Reload(g.ui.frmHEI, 1);
  SliderRow& r = g.ui.frmHEI.rows[0];
  r.max = SliderMax(g.s.current().gold / 10);
  // The opener's first text has no blank before its 0, unlike the later ones.
  r.label = "雇う兵士　0/" + Num(r.max);
  g.ui.frmHEI.open = true;
}

void OpenSaleDialog(Game& g) {
  Reload(g.ui.frmKOME, 1);
  SliderRow& r = g.ui.frmKOME.rows[0];
  r.max = SliderMax(g.s.current().food / 10);
  r.label = "食糧　0/" + Num(10LL * r.max);
  g.ui.frmKOME.open = true;
}

void OpenTransportDialog(Game& g) {
  const Country& c = g.s.current();
  const std::array<long long, 3> units = {c.gold / 10, c.food / 10, c.soldiers};
  Reload(g.ui.frmINPUT, units.size());
  for (int i = 0; i < 3; ++i) {
    SliderRow& r = g.ui.frmINPUT.rows[static_cast<std::size_t>(i)];
    r.max = SliderMax(units[static_cast<std::size_t>(i)]);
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
