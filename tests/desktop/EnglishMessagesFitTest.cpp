// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the English game, with its widest arguments, laid out in the message
// panel exactly as the panel draws it: each line must stay inside the panel, clear of
// the OK button when the button is shown, and clear of its neighbours. Each catalog
// entry must be met by one of the texts gathered here (or be one of the desktop's own
// texts, measured by the text-fit test), so a new message cannot escape the check.
#include <gtest/gtest.h>

#include "router/PadInput.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "EnglishTexts.h"
#include "window/LanguageMenu.h"
#include "dialogs/ChronicleWindow.h"
#include "dialogs/HandbookWindow.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsModel.h"
#include "dialogs/StandingsWindow.h"
#include "window/MessagePanel.h"
#include "drawing/WindowLayout.h"
#include "text/MoFile.h"

namespace zolga {
namespace {

using test::PanelFont;
using test::Shown;

class EnglishMessages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gathered_ = new test::EnglishTexts(test::GatherEnglishTexts()); }
  static void TearDownTestSuite() { delete gathered_; }
  static test::EnglishTexts* gathered_;
};
test::EnglishTexts* EnglishMessages::gathered_ = nullptr;

// One line drawn as the panel draws it at `origin` (its text area's corner), but
// unclipped, into a picture of the panel that reaches `kMargin` beyond it on every side.
constexpr int kMargin = 40;
constexpr int kInk = 64;  // a pixel this bright or brighter is ink; fainter is edge shading

QImage Drawn(const desktop::PanelLine& l, const QFont& font, QSize panel, QPoint origin) {
  QImage img(panel.width() + 2 * kMargin, panel.height() + 2 * kMargin, QImage::Format_Grayscale8);
  img.fill(0);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::white);
  p.translate(kMargin + origin.x() + l.x, kMargin + origin.y() + l.baseline);
  p.scale(l.squeeze, 1.0);
  p.drawText(QPointF(0, 0), l.text);
  return img;
}

bool Inked(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) >= kInk; }

// The panel at every zoom: the type, the panel, its border and its margins grow together.
class EnglishMessagesAtZoom : public EnglishMessages, public ::testing::WithParamInterface<int> {};

TEST_P(EnglishMessagesAtZoom, EveryLineFitsThePanelClearOfTheOkButton) {
  const int z = GetParam();
  desktop::MessagePanel panel(nullptr);
  QFont font = PanelFont();
  font.setPixelSize(font.pixelSize() * z);
  panel.setFont(font);
  panel.setZoom(z);
  panel.setGeometry(0, 0, desktop::kLblMes.w * z, desktop::kLblMes.h * z);
  // The panel draws inside its border; the OK button covers the panel's foot.
  const QRect inside = panel.contentsRect();
  const QRect area = panel.textArea();
  const int okTop = (desktop::kComOk.y - desktop::kLblMes.y) * z;
  for (const Shown& s : gathered_->panel) {
    const QString text = QString::fromStdString(s.text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    SCOPED_TRACE(s.where + ": " + s.text);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.toStdString().find("\xE3\x81"), std::string::npos) << "Japanese left in the translated game";
    const int floor = s.okVisible ? std::min(okTop, inside.bottom() + 1) : inside.bottom() + 1;
    QImage above;
    int lineNo = 0;
    for (const desktop::PanelLine& l : desktop::LayOutMessage(text, font, area.width())) {
      ++lineNo;
      SCOPED_TRACE("line " + std::to_string(lineNo) + " \"" + l.text.toStdString() + "\"");
      EXPECT_GE(l.squeeze, desktop::MessagePanel::kMinSqueeze) << "narrowed past legibility";
      const QImage img = Drawn(l, font, panel.size(), area.topLeft());
      int outside = 0, overlap = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          if (!Inked(img, x, y)) continue;
          const int px = x - kMargin, py = y - kMargin;
          if (px < inside.left() || px > inside.right() || py < inside.top() || py >= floor) ++outside;
          if (!above.isNull() && Inked(above, x, y)) ++overlap;
        }
      EXPECT_EQ(outside, 0) << (s.okVisible ? "ink outside the panel or under the OK button" : "ink outside the panel");
      EXPECT_EQ(overlap, 0) << "touches the line above";
      above = img;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, EnglishMessagesAtZoom, ::testing::Values(1, 2, 3));

// Whether `text` can be made from the template `t`: a figure (%N$d) stands for digits
// with perhaps a minus sign, a text (%N$s) for one or more characters within a line, and
// a line break for "\r\n" or "\n".
bool MadeFrom(std::string_view text, std::string_view t) {
  if (t.empty()) return text.empty();
  if (t.rfind("%%", 0) == 0) return !text.empty() && text[0] == '%' && MadeFrom(text.substr(1), t.substr(2));
  if (t[0] == '%') {
    std::size_t end = 1;
    while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
    if (end > 1 && end + 1 < t.size() && t[end] == '$' && (t[end + 1] == 'd' || t[end + 1] == 's')) {
      const bool figure = t[end + 1] == 'd';
      const std::string_view rest = t.substr(end + 2);
      std::size_t i = figure && !text.empty() && text[0] == '-' ? 1 : 0;
      for (; i < text.size(); ++i) {
        const char c = text[i];
        if (figure ? (c < '0' || c > '9') : (c == '\r' || c == '\n')) break;
        if (MadeFrom(text.substr(i + 1), rest)) return true;
      }
      return false;
    }
  }
  if (t[0] == '\n' && text.rfind("\r\n", 0) == 0) return MadeFrom(text.substr(2), t.substr(1));
  return !text.empty() && text[0] == t[0] && MadeFrom(text.substr(1), t.substr(1));
}

TEST(MadeFrom, MatchesTheTextsOfATemplateAndNoOthers) {
  EXPECT_TRUE(MadeFrom("Gold 500, food -3", "Gold %1$d, food %2$d"));
  EXPECT_TRUE(MadeFrom("Lord Zambal\r\nCountry 20 (100%)", "Lord %1$s\nCountry %2$d (%3$d%%)"));
  EXPECT_FALSE(MadeFrom("Gold five", "Gold %1$d"));
  EXPECT_FALSE(MadeFrom("Gold 5 more", "Gold %1$d"));
  EXPECT_FALSE(MadeFrom("Lord \r\nX", "Lord %1$s\nX"));
  EXPECT_FALSE(MadeFrom("A\r\nB", "A%1$sB"));
}

// The desktop's own texts: the buttons' captions, the menus' number labels, the
// handbook's window and the chronicle's, measured in their widgets by the text-fit test (which runs
// in English too); the windows' titles, which the window system sets; the
// warnings at start-up, shown in message boxes that size themselves, with what they say
// of the lock file; the chronicle's word on a refused settings file, which wraps; and
// the command line's texts, English ids printed to the terminal; the language menu, a
// dialog that lays itself out to its texts.
bool DesktopText(const text::MoEntry& e) {
  std::set<std::string> kDesktop = {"ＯＫ",
                                    "全部",
                                    "中止",
                                    "%1$s>",
                                    desktop::kHandbookTitle,
                                    desktop::kHandbookClose,
                                    desktop::kHandbookChronicle,
                                    desktop::kHandbookStandings,
                                    desktop::kHandbookFind,
                                    "はい(&Y)",
                                    "いいえ(&N)",
                                    desktop::kChronicleTitle,
                                    desktop::kChronicleClose,
                                    "%1$s — %2$s",
                                    desktop::kLanguageMenuTitle,
                                    desktop::kLanguageMenuAsk,
                                    desktop::kLanguageMenuNote};
  // The standings' texts stand in widgets that size themselves to them.
  kDesktop.insert(std::begin(desktop::kStandingsHeadings), std::end(desktop::kStandingsHeadings));
  kDesktop.insert(std::begin(desktop::kHistoryFigureNames), std::end(desktop::kHistoryFigureNames));
  kDesktop.insert({desktop::kCountHeading, desktop::kHistoryAxis, desktop::kStandingsTitle,
                   desktop::kStandingsTablePage, desktop::kStandingsHistoryPage, desktop::kStandingsClose,
                   desktop::kChartMissing});
  // The pad's table is the handbook's: its words and its buttons' names stand in no widget.
  for (const PadBinding& b : PadLayout()) kDesktop.insert(b.what);
  for (int b = 0; b < kPadButtons; ++b)
    if (e.forms[0] == PadButtonName(InputDevice::Xbox, static_cast<PadButton>(b))) return true;
  const bool ascii = std::all_of(e.msgid.begin(), e.msgid.end(), [](char c) { return (c & 0x80) == 0; });
  const std::set<std::string> kLockFile = {"シンボリックリンクです", "普通のファイルではありません",
                                           "ほかのユーザーのファイルです", "ほかの名前でもリンクされているファイルです",
                                           "そのフォルダーを作れません"};
  const bool startUpBox = e.msgid.rfind("ゾルガを起動できません", 0) == 0 ||
                          e.msgid.rfind("以前のゲームデータを", 0) == 0 ||
                          e.msgid == "ゾルガはすでに起動しています。" || kLockFile.count(e.msgid) > 0 ||
                          e.msgid.rfind("設定ファイル「", 0) == 0;
  return kDesktop.count(e.msgid) > 0 || startUpBox || ascii;
}

// Whether some part of `text` can be made from `t`.
bool PartMadeFrom(std::string_view text, std::string_view t) {
  for (std::size_t from = 0; from < text.size(); ++from)
    for (std::size_t to = from + 1; to <= text.size(); ++to)
      if (MadeFrom(text.substr(from, to - from), t)) return true;
  return false;
}

const std::set<std::string> kAdvicePieces = {"%1$s%2$d", "%1$s%2$d（%3$s）", "易しい", "普通", "難しい", "%1$dか国"};

TEST_F(EnglishMessages, EveryCatalogEntryIsMetByTheGatheredTexts) {
  const auto entries = text::ReadMo(std::string(ZOLGA_LOCALE_DIR) + "/" + text::CurrentLanguage() + "/LC_MESSAGES/zolga.mo");
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> all = gathered_->others;
  for (const Shown& s : gathered_->panel) all.push_back(s.text);
  const std::vector<std::string> advice = test::GatherEnglishAdvice();
  all.insert(all.end(), advice.begin(), advice.end());
  for (const text::MoEntry& e : *entries) {
    // The names are arguments: the widest of them stands in every gathered text.
    if (DesktopText(e) || e.context.rfind("hero", 0) == 0) continue;
    // What a screen reader says is spoken, never laid out.
    if (e.context == "speech") continue;
    // The items of the chronicle's income list and what sets them apart stand inside it.
    const bool piece = e.msgid == "、" || e.msgid == "%1$s番国＋%2$s";
    // So do the clauses of a forecast and a scenario's forces in the strip's lines.
    const bool advicePiece = e.context == "forecast" || kAdvicePieces.count(e.msgid) > 0;
    bool met = false;
    for (const std::string& form : e.forms) {
      for (const std::string& t : all) met = met || (piece ? PartMadeFrom(t, form) : MadeFrom(t, form));
      for (const std::string& t : advice) met = met || (advicePiece && PartMadeFrom(t, form));
    }
    EXPECT_TRUE(met) << "no gathered text comes from \"" << e.msgid << "\" (" << e.forms[0] << ")";
  }
}

}  // namespace
}  // namespace zolga
