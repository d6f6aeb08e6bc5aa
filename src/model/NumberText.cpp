// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NumberText.h"

#include "text/Format.h"

namespace zolga {

std::string Num(long long v) { return JapaneseNumber(v); }

}  // namespace zolga
