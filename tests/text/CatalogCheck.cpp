// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "text/Format.h"

namespace zolga::text {

namespace {

using Arguments = std::set<std::pair<int, char>>;

std::string Name(const std::pair<int, char>& a) { return "%" + std::to_string(a.first) + "$" + a.second; }

// The numbered arguments of `t`; a directive the templates do not know is a fault.
Arguments Collect(const std::string& t, const std::string& where, std::vector<std::string>& problems) {
  Arguments out;
  for (const FormatDirective& d : Directives(t)) {
    // Index 0 marks what is not a numbered argument. It stays out of the set, so %d in place of
    // %1$d also counts as leaving out %1$d.
    if (d.index == 0) {
      problems.push_back(where + ": a directive that is not %N$d or %N$s");
      continue;
    }
    out.insert({d.index, d.type});
  }
  return out;
}

}  // namespace

std::vector<std::string> ArgumentProblems(const MoEntry& e) {
  std::vector<std::string> problems;
  const std::string name = "\"" + e.msgid + "\"";
  Arguments original = Collect(e.msgid, name, problems);
  if (!e.plural.empty()) {
    const Arguments plural = Collect(e.plural, name + " (plural)", problems);
    // Both ids are pooled, and each form must use the whole pool, even an argument only one id
    // has.
    original.insert(plural.begin(), plural.end());
  }
  int expected = 1;
  // The set is sorted by number, so 1 then 3 fails once, at 3, and 4 is expected next. One number
  // with two types fails too: the second 1 meets an expected 2.
  for (const auto& a : original) {
    if (a.first != expected) problems.push_back(name + ": arguments are not numbered 1, 2, 3...");
    expected = a.first + 1;
  }
  for (std::size_t i = 0; i < e.forms.size(); ++i) {
    const std::string where = name + " form " + std::to_string(i);
    const Arguments translated = Collect(e.forms[i], where, problems);
    // Pairs match by number and type, so %1$s for %1$d gives two faults: one left out, one added.
    for (const auto& a : original)
      if (!translated.count(a)) problems.push_back(where + " leaves out " + Name(a));
    for (const auto& a : translated)
      if (!original.count(a)) problems.push_back(where + " has " + Name(a) + ", which the original has not");
  }
  return problems;
}

}  // namespace zolga::text
