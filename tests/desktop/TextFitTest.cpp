// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the window, the dialogs and the help, rendered in its widget's type and
// measured against the room its widget gives it, at each zoom. A widget that narrows a
// too-wide text may hold one up to a fifth wider than its room; any other must hold it
// whole. The texts are gathered from the live widgets, so a translated game is checked
// by the same table.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "WindowFixture.h"
#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "dialogs/HandbookWindow.h"
#include "window/MessagePanel.h"
#include "text/Format.h"
#include "text/Language.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga {
namespace {

using desktop::QuantityDialogWindow;

struct ShownText {
  std::string where;
  QString text;
  QFont font;
  int room;      // the width of the widget's content area
  bool narrows;  // the widget draws a too-wide text narrower
};

// The width a text covers when drawn: its advance, or its ink where that reaches further.
int RenderedWidth(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  const int pad = fm.height();
  QImage img(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, QImage::Format_RGB32);
  img.fill(Qt::black);
  {
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPoint(pad, pad + fm.ascent()), text);
  }
  int left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qRed(img.pixel(x, y)) > 32) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (right < 0) return 0;
  return std::max(fm.horizontalAdvance(text), right + 1 - pad) - std::min(0, left - pad);
}

int ButtonRoom(QPushButton& b) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.text = b.text();
  return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b).width();
}

void AddButton(std::vector<ShownText>& out, const std::string& where, QPushButton& b) {
  out.push_back({where, b.text(), b.font(), ButtonRoom(b), false});
}

void AddLabel(std::vector<ShownText>& out, const std::string& where, QLabel& l, bool narrows = false) {
  out.push_back({where, l.text(), l.font(), l.contentsRect().width(), narrows});
}

int DarkPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
  return n;
}

// Whether a label shows as much ink as its text has drawn with room all round: none cut
// at its edges.
bool ShowsAllItsInk(desktop::FittedLabel& label) {
  QImage free(label.width() * 2, label.height() * 4, QImage::Format_RGB32);
  free.fill(Qt::white);
  QPainter p(&free);
  p.setFont(label.font());
  p.setPen(Qt::black);
  desktop::DrawSqueezed(p, QPointF(4, label.height() * 2), label.text(), label.squeeze());
  p.end();
  const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return DarkPixels(shown) >= DarkPixels(free) * 97 / 100;
}

class TextsFit : public test::WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  int z() const { return GetParam(); }

  void AddMainWindow(std::vector<ShownText>& out) {
    for (int f = 0; f < kFrameCount; ++f) {
      desktop::MenuFrame& frame = w.frame(static_cast<FrameId>(f));
      const std::string name = "frame " + frame.caption().toStdString();
      // The caption starts 10 px in and must end before the border on the right.
      out.push_back({name, frame.caption(), frame.font(), frame.width() - 12 * z(), false});
      for (int i = 0; i < frame.buttonCount(); ++i) AddButton(out, name + " button", frame.button(i));
      for (QLabel* n : frame.findChildren<QLabel*>()) AddLabel(out, name + " number", *n);
    }
    AddButton(out, "comOK", w.ok());
    // The largest texts the labels show.
    // The largest texts the labels show, made as the game makes them, in its language.
    const auto shown = [](const char* tmpl, int n) { return QString::fromStdString(Format(Tr(tmpl), {n})); };
    // The date labels narrow a text a little too wide, as the amounts do.
    for (const int year : {1560, 9999})
      out.push_back({"lblYEAR", shown("%1$d年", year), w.year().font(), w.year().width(), true});
    for (const int month : {4, 12})
      out.push_back({"lblMONTH", shown("%1$d月", month), w.month().font(), w.month().width(), true});
    out.push_back(
        {"lblMAPNO", shown("%1$d番国", 20), w.map().countryLabel().font(), w.map().countryLabel().width(), false});
  }

  void AddDialog(std::vector<ShownText>& out, QuantityDialogWindow& d, const std::string& name) {
    AddLabel(out, name + " heading", d.heading(), true);
    for (int r = 0; r < d.rowCount(); ++r) {
      AddLabel(out, name + " amount", d.label(r), true);
      AddButton(out, name + " 全部", d.allButton(r));
    }
    AddButton(out, name + " OK", d.okButton());
    AddButton(out, name + " 中止", d.cancelButton());
  }

  // Each dialog with its rows at their largest amounts.
  QuantityDialogWindow& Opened(DialogId d) {
    Country& c = g().s.current();
    c.gold = 999999;
    c.food = 999999;
    c.soldiers = 99999;
    QuantityDialogWindow* dialog = OpenDialog(d);
    EXPECT_NE(dialog, nullptr);
    for (int r = 0; r < dialog->rowCount(); ++r) Click(dialog->allButton(r));
    return *dialog;
  }
  void Close(QuantityDialogWindow& d) {
    Click(d.cancelButton());
    ASSERT_TRUE(test::RunUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
  }

  void Check(const std::vector<ShownText>& texts) {
    ASSERT_FALSE(texts.empty());
    for (const ShownText& t : texts) {
      if (t.text.isEmpty()) continue;
      const int width = RenderedWidth(t.text, t.font);
      const double allowed = t.narrows ? t.room / desktop::MessagePanel::kMinSqueeze : t.room;
      EXPECT_LE(width, allowed) << t.where << " \"" << t.text.toStdString() << "\": " << width << " px for a room of "
                                << t.room << " px at " << z() << "x";
    }
  }
};

TEST_P(TextsFit, InTheMainWindow) {
  w.setZoom(z());
  std::vector<ShownText> texts;
  AddMainWindow(texts);
  Check(texts);
  // The year and the month in Latin letters stand on one baseline, whatever letters they
  // hold: a descender ("Jahr") must not lift one of them.
  const QString shownYear = w.year().text(), shownMonth = w.month().text();
  const std::pair<const char*, const char*> dates[] = {
      {"Jahr 1560", "Monat 4"}, {"Year 1560", "Month 4"}, {"Année 1560", "Mois 4"}};
  for (const auto& [year, month] : dates) {
    if (text::ScriptOf(text::CurrentLanguage()) != text::Script::Latin) break;
    auto& y = dynamic_cast<desktop::FittedLabel&>(w.year());
    auto& m = dynamic_cast<desktop::FittedLabel&>(w.month());
    y.setText(QString::fromUtf8(year));
    m.setText(QString::fromUtf8(month));
    ASSERT_EQ(y.geometry().top(), m.geometry().top());
    ASSERT_EQ(y.height(), m.height());
    EXPECT_NEAR(y.baseline(), m.baseline(), 0.01) << year << " beside " << month;
  }
  w.year().setText(shownYear);
  w.month().setText(shownMonth);
  // The year and the month show all their ink, in every language's face.
  for (QLabel* date : {&w.year(), &w.month()}) {
    auto* fitted = dynamic_cast<desktop::FittedLabel*>(date);
    ASSERT_NE(fitted, nullptr);
    EXPECT_TRUE(ShowsAllItsInk(*fitted)) << "ink cut: " << date->text().toStdString() << " at " << z() << "x";
  }
}

TEST_P(TextsFit, InTheDialogsAtTheirLargestAmounts) {
  PickFirstScenario();
  w.setZoom(z());
  const std::pair<DialogId, const char*> dialogs[] = {{DialogId::HEI, "frmHEI"}, {DialogId::KOME, "frmKOME"}, {DialogId::INPUT, "frmINPUT"}};
  for (const auto& [id, name] : dialogs) {
    SCOPED_TRACE(name);
    QuantityDialogWindow& d = Opened(id);
    std::vector<ShownText> texts;
    AddDialog(texts, d, name);
    Check(texts);
    for (int r = 0; r < d.rowCount(); ++r) {
      desktop::FittedLabel& label = d.label(r);
      EXPECT_LT(label.geometry().right(), d.allButton(r).x()) << "the amount ends short of 全部";
      // Drawn whole and narrowed, reaching the end of its room and no further.
      const QImage img = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
      int inkRight = -1;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (qGray(img.pixel(x, y)) < 128) inkRight = std::max(inkRight, x);
      const int natural = RenderedWidth(label.text(), label.font());
      if (natural > label.width()) {
        EXPECT_LT(label.squeeze(), 1.0) << label.text().toStdString();
        EXPECT_GE(inkRight, label.width() - 4 * z()) << label.text().toStdString();
      }
      EXPECT_LT(inkRight, label.width()) << label.text().toStdString();
      EXPECT_TRUE(ShowsAllItsInk(label)) << "the amount's ink cut: " << label.text().toStdString();
      // The slider starts a pixel inside the label and 全部: nothing of theirs is hidden by it.
      const QImage whole = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (QWidget* part : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&d.allButton(r))}) {
        const QImage alone = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int hidden = 0;
        for (int y = 0; y < alone.height(); ++y)
          for (int x = 0; x < alone.width(); ++x)
            if (qGray(alone.pixel(x, y)) < 128 && qGray(whole.pixel(part->pos() + QPoint(x, y))) >= 128) ++hidden;
        EXPECT_EQ(hidden, 0) << "ink of " << part->metaObject()->className() << " hidden at " << z() << "x";
      }
      // Nor is anything drawn over 全部, the focus's dots among them: but for its frame's
      // rounded corners, through which the slider's edge shows.
      QPushButton& all = d.allButton(r);
      const QImage button = all.grab().toImage().convertToFormat(QImage::Format_RGB32);
      int over = 0;
      for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
          over += qGray(button.pixel(x, y)) >= 128 && qGray(whole.pixel(all.pos() + QPoint(x, y))) < 128;
      EXPECT_LE(over, 2 * z()) << "drawn over 全部 at " << z() << "x";
    }
    Close(d);
  }
}

TEST_P(TextsFit, InTheHandbook) {
  w.setZoom(z());
  Key(Qt::Key_F1);
  ASSERT_NE(w.help(), nullptr);
  std::vector<ShownText> texts;
  AddButton(texts, "help", *qobject_cast<QPushButton*>(&w.help()->closeButton()));
  AddButton(texts, "help", *qobject_cast<QPushButton*>(&w.help()->chronicleButton()));
  AddButton(texts, "help", w.help()->standingsButton());
  // The search field's hint, clear of the frame and of the clear button's room at its end.
  const QLineEdit* find = w.help()->findChild<QLineEdit*>();
  ASSERT_NE(find, nullptr);
  texts.push_back({"help search", find->placeholderText(), find->font(), find->width() - find->height(), false});
  Check(texts);
}

INSTANTIATE_TEST_SUITE_P(Zooms, TextsFit, ::testing::Values(1, 2, 3));

// A label too narrow for its text by a sixth: the text is drawn narrower, its last
// character still there. The text is strokes across ending in a stroke down, so that a
// cut text would show no stroke down near its end.
TEST(NarrowingLabels, DrawTheWholeTextNarrower) {
  const QString text = QStringLiteral("一一一一一一一一一｜");
  // In the Japanese face whatever the language: the label's narrowing does not hang on
  // the face, and this one's strokes are told apart at this size.
  QFont font = desktop::GothicFont(desktop::kWindowFontPx);
  font.setFamilies({QStringLiteral("IPAPGothic")});
  const int natural = QFontMetrics(font).horizontalAdvance(text);
  desktop::FittedLabel plain(nullptr);
  desktop::BevelLabel bevelled(Qt::white, nullptr);
  for (desktop::FittedLabel* label : std::initializer_list<desktop::FittedLabel*>{&plain, &bevelled}) {
    SCOPED_TRACE(label == &plain ? "label" : "heading");
    label->setFont(font);
    label->setText(text);
    const int margins = label->contentsMargins().left() + label->contentsMargins().right();
    label->setGeometry(0, 0, natural * 5 / 6 + margins, 24);
    ASSERT_LT(label->squeeze(), 0.9);
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = label->contentsRect();
    int tallest = 0;  // the most dark pixels in one column of the last sixth
    for (int x = area.right() - area.width() / 6; x <= area.right(); ++x) {
      int dark = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) dark += qGray(img.pixel(x, y)) < 128;
      tallest = std::max(tallest, dark);
    }
    EXPECT_GE(tallest, QFontMetrics(font).ascent() / 2) << "the stroke down is drawn";
  }
}

TEST(TheTransportHeading, IsALittleTooWideAndIsNarrowedNoFurtherThanTheMessagesAre) {
  if (!text::SpeaksJapanese()) GTEST_SKIP() << "a case of the Japanese heading";
  desktop::BevelLabel heading(Qt::white, nullptr);
  heading.setGeometry(0, 0, 236, 20);
  heading.setFont(desktop::GothicFont(desktop::kWindowFontPx));
  heading.setText(QString::fromStdString(DialogHeading(DialogId::INPUT)));
  EXPECT_GT(RenderedWidth(heading.text(), heading.font()), heading.contentsRect().width());
  EXPECT_LT(heading.squeeze(), 1.0);
  EXPECT_GT(heading.squeeze(), desktop::MessagePanel::kMinSqueeze);
}

}  // namespace
}  // namespace zolga
