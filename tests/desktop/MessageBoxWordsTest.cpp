// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the game's message boxes in a translated game: Qt's own button texts come
// from Qt's catalogs, which the game does not load, so every button must be worded by the
// game's.
#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace zolga
