// The message panel with the shipped type: margins, and long lines broken by the rules.
#include "WindowFixture.h"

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

}  // namespace
}  // namespace zolga::test
