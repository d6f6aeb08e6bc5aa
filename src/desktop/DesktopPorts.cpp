#include "desktop/DesktopPorts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTime>

#include "desktop/Fonts.h"
#include "desktop/SingleInstance.h"
#include "desktop/ZoomStyle.h"

namespace zolga::desktop {

int WallClock::second() { return QTime::currentTime().second(); }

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
  open_ = &box;
  setZoom(zoom_);
  box.exec();
  open_ = nullptr;
  if (afterShow_) afterShow_();
}

void QtMessageBox::setZoom(int zoom) {
  zoom_ = zoom;
  if (open_ == nullptr) return;
  open_->setFont(GothicFont(kWindowFontPx * zoom));
  UseZoomStyle(*open_, zoom);
}

DesktopPlatform::DesktopPlatform(SingleInstance& lock) : lock_(lock) {}

std::string DesktopPlatform::programFolder() { return ExecutableFolder(); }

bool DesktopPlatform::otherCopyRunning() { return lock_.otherCopyRunning(); }

void DesktopPlatform::centreMainWindow() {
  if (centre_) centre_();
}

void DesktopPlatform::quit() {
  quitRequested_ = true;
  QCoreApplication::exit(0);
}

std::string ExecutableFolder() {
  std::string dir = QCoreApplication::applicationDirPath().toStdString();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace zolga::desktop
