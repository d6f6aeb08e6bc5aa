// SPDX-License-Identifier: GPL-3.0-or-later
// The controls page's pad table against the game's own layout: every row the layout has,
// in its order, with each family's name for the button and what it does, in both
// languages (the English words as the catalog gives them).
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <map>

#include "HandbookMarks.h"
#include "router/PadInput.h"

namespace zolga::desktop {
namespace {

// The rows of the table under `heading`, each cell trimmed.
std::vector<QStringList> TableUnder(const QString& page, const QString& heading) {
  std::vector<QStringList> rows;
  const qsizetype at = page.indexOf(QStringLiteral("\n") + heading + QStringLiteral("\n"));
  if (at < 0) return rows;
  bool inTable = false;
  for (const QString& line : page.mid(at + heading.size() + 2).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("## "))) break;
    if (!line.startsWith(QLatin1Char('|'))) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    QStringList cells = line.split(QLatin1Char('|'));
    cells = cells.mid(1, cells.size() - 2);
    for (QString& c : cells) c = c.trimmed();
    rows.push_back(cells);
  }
  // Past the header and its rule.
  if (rows.size() >= 2) rows.erase(rows.begin(), rows.begin() + 2);
  return rows;
}

// The English catalog's entries, its wrapped strings joined.
std::map<QString, QString> EnglishCatalog() {
  QFile f(QStringLiteral(ZOLGA_PO_DIR "/en.po"));
  std::map<QString, QString> out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  QString id, str, *into = nullptr;
  const auto flush = [&] {
    if (!id.isEmpty()) out[id] = str;
    id.clear();
    str.clear();
  };
  const auto unquote = [](QString s) {
    s = s.mid(s.indexOf(QLatin1Char('"')) + 1);
    s.chop(1);
    return s.replace(QLatin1String("\\\""), QLatin1String("\""));
  };
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("msgid "))) {
      flush();
      id = unquote(line);
      into = &id;
    } else if (line.startsWith(QLatin1String("msgstr "))) {
      str = unquote(line);
      into = &str;
    } else if (line.startsWith(QLatin1Char('"')) && into != nullptr) {
      *into += unquote(line);
    } else if (!line.startsWith(QLatin1String("msgctxt"))) {
      into = nullptr;
    }
  }
  flush();
  return out;
}

struct Language {
  const char* code;
  const char* heading;
};

TEST(HandbookPad, TheControlsPageShowsTheLayoutTheGameHas) {
  const auto english = EnglishCatalog();
  ASSERT_FALSE(english.empty());
  const auto words = [&](const QString& language, const std::string& id) {
    const QString ja = QString::fromStdString(id);
    if (language == QLatin1String("ja")) return ja;
    const auto e = english.find(ja);
    return e == english.end() || e->second.isEmpty() ? ja : e->second;
  };
  const InputDevice families[] = {InputDevice::Xbox, InputDevice::PlayStation, InputDevice::Nintendo};
  for (const Language& l : {Language{"ja", "## パッド"}, Language{"en", "## Pad"}}) {
    const QString language = QString::fromLatin1(l.code);
    const auto rows = TableUnder(HandbookPage(language, "controls"), QString::fromUtf8(l.heading));
    const auto layout = PadLayout();
    ASSERT_EQ(rows.size(), layout.size()) << l.code;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const PadBinding& b = layout[r];
      ASSERT_EQ(rows[r].size(), 4) << l.code << " row " << r;
      // Under Japanese the names are the catalog's ids; in English, the catalog's words.
      for (int f = 0; f < 3; ++f)
        EXPECT_EQ(rows[r][f].toStdString(), words(language, PadButtonName(families[f], b.button)).toStdString())
            << l.code << " row " << r << " column " << f;
      EXPECT_EQ(rows[r][3].toStdString(), words(language, b.what).toStdString()) << l.code << " row " << r;
    }
  }
}

}  // namespace
}  // namespace zolga::desktop
