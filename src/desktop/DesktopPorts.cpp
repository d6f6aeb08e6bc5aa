#include "desktop/DesktopPorts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

#include "desktop/Placing.h"
#include "desktop/SingleInstance.h"
#include "desktop/UserFolders.h"
#include "model/Translate.h"

namespace zolga::desktop {

int WallClock::msecOfDay() { return QTime::currentTime().msecsSinceStartOfDay(); }

SeededRandom MakeClockRandom() {
  return SeededRandom([] { return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()); });
}

QtMessageBox::QtMessageBox(std::function<QWidget*()> parent, std::function<void()> beforeShow,
                           std::function<void()> afterShow)
    : parent_(std::move(parent)), beforeShow_(std::move(beforeShow)), afterShow_(std::move(afterShow)) {}

void QtMessageBox::show(const std::string& text) {
  if (beforeShow_) beforeShow_();
  ++shown_;
  // The caption is the platform's default for the application.
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok, parent_ ? parent_() : nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (afterShow_) afterShow_();
}

bool QtMessageBox::ask(const std::string& text) {
  if (beforeShow_) beforeShow_();
  ++shown_;
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::NoButton, parent_ ? parent_() : nullptr);
  // The letters in brackets answer without the Alt key, as the box's own mnemonics.
  QPushButton* yes = box.addButton(QString::fromStdString(Tr("はい(&Y)")), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromStdString(Tr("いいえ(&N)")), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (afterShow_) afterShow_();
  return box.clickedButton() == yes;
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
