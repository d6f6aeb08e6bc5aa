// SPDX-License-Identifier: GPL-3.0-or-later
// The English strip beside the game, as full screen stands it on a 1280 x 800 screen:
// every line the game can advise fits the column.
#include "EnglishTexts.h"
#include "StripColumn.h"

namespace zolga {
namespace {

TEST(EnglishStripColumn, EveryAdviceLineFitsTheColumn) {
  test::ExpectEveryLineFitsTheColumn(test::GatherEnglishAdvice());
}

}  // namespace
}  // namespace zolga
