// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PadButtons.h"

#include <array>

#include "text/Translate.h"

namespace zolga {

namespace {
// One row a button; the d-pad and the sticks are worded, the rest printed on the pad.
// SDL reports a Nintendo pad by the names printed on it, so its A is the one that confirms.
struct Names {
  const char* xbox;
  const char* playStation;
  const char* nintendo;
  bool worded;
};
constexpr std::array<Names, kPadButtons> kNames = {{
    {"A", "✕", "A", false},
    {"B", "○", "B", false},
    {"X", "□", "X", false},
    {"Y", "△", "Y", false},
    {"View", "Share", "−", false},
    {"Xbox", "PS", "Home", false},
    {"Menu", "Options", "+", false},
    {N_("左スティック押し込み"), N_("左スティック押し込み"), N_("左スティック押し込み"), true},
    {N_("右スティック押し込み"), N_("右スティック押し込み"), N_("右スティック押し込み"), true},
    {"LB", "L1", "L", false},
    {"RB", "R1", "R", false},
    {N_("十字キー上"), N_("十字キー上"), N_("十字キー上"), true},
    {N_("十字キー下"), N_("十字キー下"), N_("十字キー下"), true},
    {N_("十字キー左"), N_("十字キー左"), N_("十字キー左"), true},
    {N_("十字キー右"), N_("十字キー右"), N_("十字キー右"), true},
}};
}  // namespace

std::string PadButtonName(InputDevice family, PadButton b) {
  const Names& n = kNames[static_cast<std::size_t>(b)];
  const char* name = family == InputDevice::PlayStation ? n.playStation
                     : family == InputDevice::Nintendo  ? n.nintendo
                                                        : n.xbox;
  return n.worded ? Tr(name) : name;
}

}  // namespace zolga
