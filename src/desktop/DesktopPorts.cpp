// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopPorts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTime>

#include "drawing/Fonts.h"
#include "drawing/Placing.h"
#include "drawing/WindowTitles.h"
#include "app/SingleInstance.h"
#include "app/UserFolders.h"
#include "drawing/ZoomStyle.h"
#include "text/Translate.h"

namespace zolga::desktop {

int WallClock::msecOfDay() { return QTime::currentTime().msecsSinceStartOfDay(); }

SeededRandom MakeClockRandom() {
  return SeededRandom([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); });
}

QtMessageBox::QtMessageBox(std::function<QWidget*()> parent, std::function<void()> beforeShow,
                           std::function<void()> afterShow)
    : parent_(std::move(parent)), beforeShow_(std::move(beforeShow)), afterShow_(std::move(afterShow)) {}

void QtMessageBox::show(const std::string& text) {
  // The caption is the game's name, as on its dialogs.
  QMessageBox box(QMessageBox::NoIcon, GameTitle(), QString::fromStdString(text), QMessageBox::Ok,
                  parent_ ? parent_() : nullptr);
  // In the game's words, as its own OK: Qt's word comes from Qt's catalogs, never loaded.
  box.button(QMessageBox::Ok)->setText(QString::fromUtf8(Tr("ＯＫ")));
  run(box);
}

bool QtMessageBox::ask(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, GameTitle(), QString::fromStdString(text), QMessageBox::NoButton,
                  parent_ ? parent_() : nullptr);
  // The letters in brackets answer without the Alt key, as the box's own mnemonics.
  QPushButton* yes = box.addButton(QString::fromStdString(Tr("はい(&Y)")), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromStdString(Tr("いいえ(&N)")), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  run(box);
  return box.clickedButton() == yes;
}

void QtMessageBox::run(QMessageBox& box) {
  if (beforeShow_) beforeShow_();
  ++shown_;
  box.setWindowModality(Qt::ApplicationModal);
  open_ = &box;
  setZoom(zoom_);
  box.exec();
  open_ = nullptr;
  if (afterShow_) afterShow_();
}

void QtMessageBox::setZoom(int zoom) {
  zoom_ = zoom;
  if (open_ == nullptr) return;
  const QFont font = GothicFont(kWindowFontPx * zoom);
  open_->setFont(font);
  UseZoomStyle(*open_, zoom);
  // The box breaks its text past a width of its own (500 pixels), the same at every
  // zoom; the text is given room for its lines as at 1x, grown.
  constexpr int kBreakWidth = 500;
  if (auto* label = open_->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    int widest = 0;
    for (const QString& line : open_->text().split(QLatin1Char('\n')))
      widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    // No wider than the screen has room for: the box would be cut at its edge.
    const QScreen* screen = open_->screen();
    const int room = screen != nullptr ? screen->availableGeometry().width() * 3 / 4 : kBreakWidth * zoom;
    label->setMinimumWidth(zoom > 1 ? std::min({widest + 1, kBreakWidth * zoom, room}) : 0);
  }
  // A box already open is grown or shrunk with its text: it keeps its lines whole.
  if (open_->isVisible()) open_->adjustSize();
}

DesktopPlatform::DesktopPlatform(SingleInstance& lock) : lock_(lock) {}

std::string DesktopPlatform::programFolder() { return GameDataFolder(ExecutableFolder()); }

std::string DesktopPlatform::saveFolder() { return SaveFolder(); }

bool DesktopPlatform::otherCopyRunning() { return lock_.otherCopyRunning(); }

// The window is centred by the WindowPlatform of the game that shows it.
void DesktopPlatform::centreMainWindow() {}

void WindowPlatform::centreMainWindow() {
  if (QWidget* w = window_ ? window_() : nullptr) CentreOnScreen(w);
  inner_.centreMainWindow();
}

void DesktopPlatform::quit() {
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

std::string ExecutableFolder() { return FolderPath(QCoreApplication::applicationDirPath().toStdString()); }

}  // namespace zolga::desktop
