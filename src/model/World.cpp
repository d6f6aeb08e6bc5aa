// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/World.h"

#include "text/Translate.h"

namespace zolga {

// The names are the catalog's ids under the context "hero"; HeroName shows them.
const std::array<HeroRecord, kRosterSize> HeroRoster = {{
    {NC_("hero", "無名将軍"), 30, 30, 30},
    {NC_("hero", "ザンバル"), 100, 67, 81},
    {NC_("hero", "ロクセイ"), 87, 94, 90},
    {NC_("hero", "ガルディン"), 64, 99, 93},
    {NC_("hero", "フェブロ"), 79, 90, 90},
    {NC_("hero", "ミトラス"), 18, 76, 43},
    {NC_("hero", "ポルコフ"), 98, 99, 100},
    {NC_("hero", "ベルネク"), 2, 1, 3},
    {NC_("hero", "ソランジ"), 82, 80, 81},
    {NC_("hero", "ドラグノ"), 89, 70, 84},
    {NC_("hero", "イオニス"), 99, 68, 70},
    {NC_("hero", "グラムト"), 90, 81, 48},
    {NC_("hero", "ヴェルダク"), 82, 100, 88},
    {NC_("hero", "ヌゥ"), 35, 14, 66},
    {NC_("hero", "ルゥガ"), 14, 45, 71},
    {NC_("hero", "ボルツ"), 68, 60, 64},
    {NC_("hero", "キャロズ"), 89, 98, 94},
}};

const std::array<MarkerPos, kCountries> MarkerTable = {{
    {31, 21},   {79, 61},   {135, 45},  {127, 85},  {175, 61},
    {215, 37},  {263, 45},  {223, 77},  {175, 109}, {223, 125},
    {183, 149}, {175, 181}, {151, 156}, {55, 93},   {136, 125},
    {87, 133},  {111, 181}, {39, 150},  {71, 173},  {39, 197},
}};

// Black, blue, green, cyan, red, magenta, yellow, white, grey, and their light forms.
const std::array<std::uint32_t, 16> ColourPalette16 = {{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
}};

std::uint32_t forceColour(int f) { return ColourPalette16[forceColourCode(f)]; }

}  // namespace zolga
