// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quantity dialog's sliders as a screen reader tells them: each named by its goods, its
// value the amount in those goods ("Food 300 of 25000"), never the slider's step.
#include <string>

#include "base/Display.h"

namespace zolga {

// The goods of slider `row`: "Gold", "Food", "Soldiers to hire".
std::string SliderName(DialogId d, int row);
// The amount chosen and the most there is, in the row's goods.
std::string SliderAmount(const QuantityDialog& dlg, DialogId d, int row);

}  // namespace zolga
