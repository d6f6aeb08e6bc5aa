// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the game's message boxes in a translated game: Qt's own button texts come
// from Qt's catalogs, which the game does not load, so every button must be worded by the
// game's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "desktop/DesktopPorts.h"
#include "text/Translate.h"

namespace zolga {
namespace {

TEST(TranslatedBox, TheOkOfAMessageBoxIsTheGamesOwnWord) {
  desktop::QtMessageBox boxes(nullptr, nullptr, nullptr);
  QString ok;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = boxes.open();
    if (box == nullptr) return;
    if (QAbstractButton* b = box->button(QMessageBox::Ok)) {
      ok = b->text();
      b->click();
    } else {
      box->reject();
    }
  });
  boxes.show(Tr("現在のゲームデータを記録しました"));
  // "OK" in a Chinese or a Korean box was Qt's own word for it.
  EXPECT_EQ(ok, QString::fromUtf8(Tr("ＯＫ")));
}

// A box grown while it is open, as Ctrl++ grows it, shows its whole text still, broken
// where the screen is too narrow for its lines: one of the game's longest questions.
TEST(TranslatedBox, AQuestionGrownWhileOpenShowsWhole) {
  for (const int zoom : {2, 3}) {
    SCOPED_TRACE(zoom);
    desktop::QtMessageBox boxes(nullptr, nullptr, nullptr);
    bool whole = false;
    QString said;
    QTimer::singleShot(0, [&] {
      QMessageBox* box = boxes.open();
      if (box == nullptr) return;
      boxes.setZoom(zoom);
      QApplication::processEvents();
      const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      if (label != nullptr) {
        said = label->text();
        // Every line it breaks into in view, and all of it inside the box (and so the screen).
        whole = label->height() >= label->heightForWidth(label->width()) && box->rect().contains(label->geometry());
      }
      box->reject();
    });
    boxes.ask(Tr("ゲームを自動記録できませんでした。\nゲームを終了しますか？"));
    EXPECT_TRUE(whole) << said.toStdString();
  }
}

}  // namespace
}  // namespace zolga
