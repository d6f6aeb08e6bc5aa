// SPDX-License-Identifier: GPL-3.0-or-later
// Every message the panel can show, in every variant of its figures and names, laid out
// as the panel lays it out at each zoom: where a line wraps, no break falls inside a
// number or a word in Latin letters, and none parts a number from the counter or unit
// after it. Built into the Japanese and the English test programs alike.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "drawing/WindowLayout.h"
#include "model/World.h"
#include "text/Translate.h"
#include "window/MessagePanel.h"

namespace zolga {
namespace {

// The figures a number of the game's messages can be as wide as, and the roster's names.
const QStringList kFigures = {QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("999"), QStringLiteral("9999"),
                              QStringLiteral("99999")};
const QStringList kCounters = {QStringLiteral("人"),   QStringLiteral("％"),   QStringLiteral("%"),
                               QStringLiteral("日"),   QStringLiteral("ケ月"), QStringLiteral("ヶ月"),
                               QStringLiteral("番国"), QStringLiteral("年"),   QStringLiteral("月")};

QStringList RosterNames() {
  QStringList names;
  for (const HeroRecord& h : HeroRoster) names << QString::fromUtf8(TrC("hero", std::string(h.name).c_str()));
  // The longest first, so that a name holding another is found whole.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return names;
}

bool IsDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }
bool IsLatin(QChar c) {
  const char16_t u = c.unicode();
  return IsDigit(c) || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= u'Ａ' && u <= u'Ｚ') ||
         (u >= u'ａ' && u <= u'ｚ');
}

// A line of a message as pieces to vary: text that stays, figures and names.
struct Piece {
  QString text;
  bool figure = false, name = false;
};

std::vector<Piece> Pieces(const QString& line, const QStringList& names) {
  std::vector<Piece> out;
  QString plain;
  const auto flush = [&] {
    if (!plain.isEmpty()) out.push_back({plain});
    plain.clear();
  };
  for (qsizetype i = 0; i < line.size();) {
    const auto name = std::find_if(names.begin(), names.end(), [&](const QString& n) {
      return !n.isEmpty() && QStringView(line).mid(i).startsWith(n);
    });
    if (name != names.end()) {
      flush();
      out.push_back({*name, false, true});
      i += name->size();
    } else if (line[i] >= u'0' && line[i] <= u'9') {
      flush();
      qsizetype end = i;
      while (end < line.size() && line[end] >= u'0' && line[end] <= u'9') ++end;
      out.push_back({line.mid(i, end - i), true, false});
      i = end;
    } else {
      plain += line[i++];
    }
  }
  flush();
  return out;
}

// Every line the pieces can make, each figure at every width and each name any hero's.
void Variants(const std::vector<Piece>& pieces, const QStringList& names,
              const std::function<void(const QString&)>& use, std::size_t from = 0, const QString& made = {}) {
  if (from == pieces.size()) return use(made);
  const Piece& p = pieces[from];
  const QStringList choices = p.figure ? kFigures : p.name ? names : QStringList{p.text};
  for (const QString& c : choices) Variants(pieces, names, use, from + 1, made + c);
}

// What is wrong where `source` is broken into `lines`, or empty.
std::string BadBreak(const QString& source, const QStringList& lines) {
  qsizetype at = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const qsizetype start = source.indexOf(lines[i], at);
    if (start < 0) return "a line that is not in the text";
    if (i > 0 && !lines[i - 1].isEmpty() && !lines[i].isEmpty()) {
      const QString& before = lines[i - 1];
      const QString& after = lines[i];
      const bool touching = start == at;  // no blank dropped at the break
      if (touching && IsLatin(before.back()) && IsLatin(after.front())) return "broken inside a number or a word";
      if (touching && before.back() == u'-' && IsDigit(after.front())) return "a minus sign parted from its number";
      for (const QString& counter : kCounters)
        for (qsizetype k = 0; k < counter.size(); ++k) {
          const QString head = counter.left(k);
          if (before.endsWith(head) && before.size() > k && IsDigit(before[before.size() - k - 1]) &&
              after.startsWith(counter.mid(k)))
            return "a number parted from its counter " + counter.toStdString();
        }
    }
    at = start + lines[i].size();
  }
  return {};
}

TEST(BadBreak, FindsTheSplitsItLooksFor) {
  const auto bad = [](const char* source, QStringList lines) {
    return !BadBreak(QString::fromUtf8(source), lines).empty();
  };
  EXPECT_TRUE(bad("合計 9999人になりました", {"合計 9999", "人になりました"}));
  EXPECT_TRUE(bad("合計 9999人になりました", {"合計 99", "99人になりました"}));
  EXPECT_TRUE(bad("残り 3ケ月です", {"残り 3ケ", "月です"}));
  EXPECT_TRUE(bad("Zolga wins", {"Zol", "ga wins"}));
  EXPECT_FALSE(bad("Zolga wins", {"Zolga", "wins"}));
  EXPECT_FALSE(bad("兵士 9999人を　金 99990で", {"兵士 9999人を", "金 99990で"}));
}

class NumberBreaks : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { gathered_ = new test::EnglishTexts(test::GatherEnglishTexts()); }
  static void TearDownTestSuite() { delete gathered_; }
  static test::EnglishTexts* gathered_;
};
test::EnglishTexts* NumberBreaks::gathered_ = nullptr;

TEST_P(NumberBreaks, NoMessageVariantPartsANumberItsCounterOrAWord) {
  const int z = GetParam();
  desktop::MessagePanel panel(nullptr);
  QFont font = test::PanelFont();
  font.setPixelSize(font.pixelSize() * z);
  panel.setFont(font);
  panel.setZoom(z);
  panel.setGeometry(0, 0, desktop::kLblMes.w * z, desktop::kLblMes.h * z);
  const QStringList names = RosterNames();
  std::set<QString> lines;
  for (const test::Shown& s : gathered_->panel)
    for (const QString& line : QString::fromStdString(s.text).split(QStringLiteral("\r\n")))
      Variants(Pieces(line, names), names, [&](const QString& v) { lines.insert(v); });
  std::size_t wrapped = 0;
  for (const QString& line : lines) {
    const QStringList shown = panel.wrapped(line);
    if (shown.size() < 2) continue;
    ++wrapped;
    const std::string bad = BadBreak(line, shown);
    EXPECT_TRUE(bad.empty()) << bad << ": " << shown.join(QStringLiteral(" / ")).toStdString();
  }
  EXPECT_GT(wrapped, 0u) << "some variants are longer than a line";
  std::printf("%zu line variants, %zu of them wrapped at %dx\n", lines.size(), wrapped, z);
}

INSTANTIATE_TEST_SUITE_P(Zooms, NumberBreaks, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace zolga
