// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/DialogSpeech.h"

#include "text/Format.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga {

namespace {
enum class Goods { Gold, Food, Soldiers };

Goods GoodsOf(DialogId d, int row) {
  switch (d) {
    case DialogId::HEI: return Goods::Soldiers;
    case DialogId::KOME: return Goods::Food;
    case DialogId::INPUT: return row == 0 ? Goods::Gold : row == 1 ? Goods::Food : Goods::Soldiers;
  }
  return Goods::Gold;
}
}  // namespace

std::string SliderName(DialogId d, int row) {
  // TRANSLATORS: the name a screen reader gives the hire dialog's slider.
  if (d == DialogId::HEI) return TrC("speech", "雇う兵士");
  switch (GoodsOf(d, row)) {
    // TRANSLATORS: the name a screen reader gives a slider of gold.
    case Goods::Gold: return TrC("speech", "金");
    // TRANSLATORS: the name a screen reader gives a slider of food.
    case Goods::Food: return TrC("speech", "食糧");
    // TRANSLATORS: the name a screen reader gives a slider of soldiers.
    case Goods::Soldiers: return TrC("speech", "兵士");
  }
  return {};
}

std::string SliderAmount(const QuantityDialog& dlg, DialogId d, int row) {
  if (row < 0 || row >= static_cast<int>(dlg.rows.size())) return {};
  const SliderRow& r = dlg.rows[static_cast<std::size_t>(row)];
  const long long unit = SliderUnit(d, row);
  const long long value = unit * r.value;
  const long long most = unit * r.max;
  switch (GoodsOf(d, row)) {
    // TRANSLATORS: a gold slider's spoken value: the gold chosen of the most there is.
    case Goods::Gold: return FormatPlain(TrC("speech", "金%1$d（最大%2$d）"), {value, most});
    // TRANSLATORS: a food slider's spoken value: the food chosen of the most there is.
    case Goods::Food: return FormatPlain(TrC("speech", "食糧%1$d（最大%2$d）"), {value, most});
    case Goods::Soldiers:
      // TRANSLATORS: a soldiers slider's spoken value: the soldiers chosen of the most there are.
      return FormatPlain(TrNC("speech", "兵士%1$d人（最大%2$d人）", "兵士%1$d人（最大%2$d人）", static_cast<unsigned long>(value)),
                         {value, most});
  }
  return {};
}

}  // namespace zolga
