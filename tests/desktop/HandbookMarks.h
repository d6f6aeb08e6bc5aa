// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook's pages as the tests read them: a page's text, and the numbers it marks
// with <!--#name--> so that a test can hold them against the rules.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

#include "dialogs/HandbookPages.h"

namespace zolga::desktop {

// Every language folder of the handbook, Japanese first: the others are held against it.
inline QStringList HandbookLanguages() {
  QStringList out = QDir(QStringLiteral(ZOLGA_HANDBOOK_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  out.removeAll(QStringLiteral("images"));
  out.removeAll(QStringLiteral("ja"));
  out.prepend(QStringLiteral("ja"));
  return out;
}
inline const QStringList kHandbookLanguages = HandbookLanguages();

inline QString HandbookPage(const QString& language, const char* page) {
  QFile f(QStringLiteral(ZOLGA_HANDBOOK_DIR "/%1/%2.md").arg(language, QLatin1String(page)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

struct Mark {
  QString key;
  QString number;  // the digits right after the mark; empty when none follow it
};

inline std::vector<Mark> MarksOf(const QString& md) {
  static const QRegularExpression mark(QStringLiteral("<!--#([a-z-]+)-->([0-9]*)"));
  std::vector<Mark> out;
  for (auto it = mark.globalMatch(md); it.hasNext();) {
    const auto m = it.next();
    out.push_back({m.captured(1), m.captured(2)});
  }
  return out;
}

// Every number a language's pages mark, by its mark: one set each, so that a mark written
// twice with two numbers shows as a set of two.
inline std::map<QString, std::set<long long>> MarkedNumbers(const QString& language) {
  std::map<QString, std::set<long long>> numbers;
  for (const char* page : kHandbookPages)
    for (const Mark& m : MarksOf(HandbookPage(language, page)))
      if (!m.number.isEmpty()) numbers[m.key].insert(m.number.toLongLong());
  return numbers;
}

// The marks of the worked examples, inputs and results, which HandbookExamplesTest checks.
std::set<QString> ExampleMarks();

}  // namespace zolga::desktop
