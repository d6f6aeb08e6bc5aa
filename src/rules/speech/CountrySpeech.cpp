// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/CountrySpeech.h"

#include "model/Borders.h"
#include "model/GameState.h"
#include "model/Names.h"
#include "text/Format.h"
#include "text/Translate.h"

namespace zolga {

namespace {
// TRANSLATORS: what separates the parts of a spoken line about a country.
const char* Separator() { return TrC("speech", "、"); }

void Append(std::string& line, const std::string& part) {
  if (!line.empty()) line += Separator();
  line += part;
}
}  // namespace

std::string BorderList(int country) {
  std::string list;
  if (country < 0 || country >= kCountries) return list;
  for (int n : BorderTable[static_cast<std::size_t>(country)]) {
    // TRANSLATORS: what separates the numbers of the countries a country borders.
    if (!list.empty()) list += TrC("speech", "・");
    list += FormatPlain("%1$d", {n + 1});
  }
  return list;
}

std::string DescribeCountry(const GameState& s, int country, bool owned) {
  if (country < 0 || country >= kCountries) return {};
  const Country& c = s.country(country);
  // TRANSLATORS: the first part of a spoken line about a country: its number.
  std::string line = FormatPlain(TrC("speech", "%1$d番国"), {country + 1});
  if (owned) {
    // TRANSLATORS: the owner of a country: the High King who leads its force.
    Append(line, FormatPlain(TrC("speech", "%1$sの勢力"), {HeroName(s, c.owner + 1)}));
    // TRANSLATORS: the king who rules a country.
    Append(line, FormatPlain(TrC("speech", "国王%1$s"), {HeroName(s, c.king)}));
    Append(line, FormatPlain(TrNC("speech", "兵士%1$d人", "兵士%1$d人", static_cast<unsigned long>(c.soldiers)), {c.soldiers}));
    if (c.truceMonths > 0) {
      // TRANSLATORS: the months a country's truce still lasts; it cannot be invaded meanwhile.
      Append(line, FormatPlain(TrNC("speech", "休戦あと%1$dケ月", "休戦あと%1$dケ月", static_cast<unsigned long>(c.truceMonths)),
                               {static_cast<int>(c.truceMonths)}));
    }
  }
  // TRANSLATORS: the countries a country borders, by their numbers (%1$s is "2, 15, 17").
  Append(line, FormatPlain(TrC("speech", "隣国%1$s"), {BorderList(country)}));
  return line;
}

std::string DescribeBattle(const GameState& s) {
  const int a = s.currentCountry;
  const int d = s.targetCountry;
  if (a < 0 || a >= kCountries || d < 0 || d >= kCountries) return {};
  const Country& ca = s.country(a);
  const Country& cd = s.country(d);
  // TRANSLATORS: a battle's panel for a screen reader: the attacking country %1$d, its king
  // %2$s and soldiers %3$d; the defending country %4$d, its king and soldiers; the day %7$d.
  return FormatPlain(
      TrC("speech", "攻撃側%1$d番国　国王%2$s　兵士%3$d人、守備側%4$d番国　国王%5$s　兵士%6$d人、%7$d日目（全10日）"),
      {a + 1, HeroName(s, ca.king), ca.soldiers, d + 1, HeroName(s, cd.king), cd.soldiers, s.battleDay});
}

}  // namespace zolga
