// SPDX-License-Identifier: GPL-3.0-or-later
// The message panel with the shipped type: margins, and long lines broken by the rules.
#include <set>

#include "WindowFixture.h"
#include "support/Drive.h"
#include "support/ScriptedUser.h"

namespace zolga::test {
namespace {

using MessagePanelLines = WindowFixture;

// The leftmost and rightmost columns of the panel that hold lit text.
std::pair<int, int> InkColumns(QLabel& panel) {
  const QImage img = panel.grab().toImage();
  int left = img.width(), right = -1;
  for (int y = 2; y < img.height() - 2; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (qRed(img.pixel(x, y)) > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
}

TEST_F(MessagePanelLines, TextKeepsOffBothSides) {
  // Full-width blocks from edge to edge of a line that has to be narrowed to fit.
  g().ui.lblMES.text = "■■■■■■■■■■■■■■■■■■■";
  game.refresh();
  const auto [left, right] = InkColumns(w.message());
  EXPECT_GE(left, desktop::kBevelWidth + 3);
  EXPECT_LE(right, w.message().width() - 1 - desktop::kBevelWidth - 3);
  EXPECT_LT(right - left, w.message().width() - 2 * desktop::kBevelWidth - 4) << "narrowed, not cut";
}

TEST_F(MessagePanelLines, TheInvasionQuestionBreaksAfterItsComma) {
  g().ui.lblMES.text = "侵攻を実行するには食糧 19998が必要ですが、侵攻しますか？\r\n現在　食糧 99999";
  game.refresh();
  EXPECT_EQ(dynamic_cast<desktop::MessagePanel&>(w.message()).shownLines(),
            (QStringList{QStringLiteral("侵攻を実行するには食糧 19998が必要ですが、"), QStringLiteral("侵攻しますか？"),
                         QStringLiteral("現在　食糧 99999")}));
}

TEST_F(MessagePanelLines, FiveLinesFitThePanel) {
  g().ui.lblMES.text = "一\r\n二\r\n三\r\n四\r\n五";
  game.refresh();
  const QImage img = w.message().grab().toImage();
  const int pitch = w.message().font().pixelSize();
  const int top = w.message().contentsRect().top();
  std::vector<bool> lit(5, false);
  for (int y = top; y < img.height() - desktop::kBevelWidth; ++y)
    for (int x = 2; x < img.width() - 2; ++x)
      if (qRed(img.pixel(x, y)) > 128) lit[static_cast<std::size_t>(std::min((y - top) / pitch, 4))] = true;
  EXPECT_EQ(lit, std::vector<bool>(5, true));
}

// Painting again lays nothing out again: only a new text, type or width does.
TEST_F(MessagePanelLines, TheTextIsLaidOutOncePerChange) {
  auto& panel = dynamic_cast<desktop::MessagePanel&>(w.message());
  const auto paintTwice = [&] {
    panel.repaint();
    panel.repaint();
    return panel.layouts();
  };
  g().ui.lblMES.text = "侵攻を実行するには食糧 19998が必要ですが、侵攻しますか？";
  game.refresh();
  const unsigned first = paintTwice();
  ASSERT_GT(first, 0u);
  EXPECT_EQ(paintTwice(), first) << "the same text, type and width";
  g().ui.lblMES.text = "金が足りませぬぞ";
  game.refresh();
  EXPECT_EQ(paintTwice(), first + 1) << "a new text";
  QFont larger = panel.font();
  larger.setPixelSize(larger.pixelSize() + 2);
  panel.setFont(larger);
  EXPECT_EQ(paintTwice(), first + 2) << "a new type";
  panel.resize(panel.width() - 20, panel.height());
  EXPECT_EQ(paintTwice(), first + 3) << "a new width";
}

// Every text five years of play put on the panel, set with the shipped type: where a line
// wraps, no piece starts with closing punctuation, a prolonged sound mark or a small
// kana, none ends with an opening bracket, none is a lone character, and each fits.
TEST_F(MessagePanelLines, EveryMessageOfAGameWrapsByTheRules) {
  TestGame played;
  played.random.fallback.seed(7);
  zolga::test::StartNewGame(played, 0, 4, 1);
  ScriptedUser user(played);
  std::set<std::string> texts;
  std::uint64_t seen = 0;
  for (long step = 0; step < 5'000'000 && played.g.s.year < 1565 && user.Step(); ++step) {
    const Chronicle& c = played.g.chronicle;
    for (std::uint64_t n = c.added() - seen; n > 0; --n) texts.insert(c.entries()[c.entries().size() - n].text);
    seen = c.added();
  }
  ASSERT_GT(texts.size(), 100u);
  const QStringList noStart = QString::fromUtf8("、。，．！？」』）】ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ ").split(QString());
  const QStringList noEnd = QString::fromUtf8("「『（【").split(QString());
  const auto& panel = dynamic_cast<desktop::MessagePanel&>(w.message());
  const QFontMetricsF fm(panel.font());
  int wrapped = 0;
  for (const std::string& text : texts) {
    for (const QString& source : QString::fromStdString(text).split(QStringLiteral("\r\n"))) {
      const QStringList lines = panel.wrapped(source);
      if (lines.size() > 1) ++wrapped;
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const std::string shown = text + " / " + line.toStdString();
        EXPECT_LE(fm.horizontalAdvance(line) * desktop::MessagePanel::kMinSqueeze, panel.textArea().width() + 0.5)
            << shown;
        if (lines.size() == 1) continue;
        EXPECT_GE(line.size(), 2) << shown;
        if (i > 0) {
          EXPECT_FALSE(noStart.contains(line.left(1))) << shown;
        }
        if (i + 1 < lines.size()) {
          EXPECT_FALSE(noEnd.contains(line.right(1))) << shown;
        }
      }
    }
  }
  EXPECT_GT(wrapped, 0) << "some texts of a game are longer than a line";
}

}  // namespace
}  // namespace zolga::test
