// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What msgfmt --check does not see: a translation that leaves out an argument of its
// message, or uses a directive the game's templates do not know.
#include <string>
#include <vector>

#include "MoFile.h"

namespace zolga::text {

// One line per fault of `e`; empty when every form of the translation uses exactly the
// original's numbered arguments, each with the original's type.
std::vector<std::string> ArgumentProblems(const MoEntry& e);

}  // namespace zolga::text
