// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window manager's close (WM_DELETE_WINDOW) of the game's window while a modal
// window is up. Qt drops a close meant for a window a modal one blocks, so with a
// quantity dialog or a message box open the first close of the game did nothing at all.
// Caught as the X server delivers it, it becomes the window's own close, which asks.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace zolga::desktop {

class CloseRequests : public QAbstractNativeEventFilter {
 public:
  // Watches for closes of `window` while the application runs on X; elsewhere does nothing.
  explicit CloseRequests(QWidget& window);
  ~CloseRequests() override;
  CloseRequests(const CloseRequests&) = delete;
  CloseRequests& operator=(const CloseRequests&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
  std::uint32_t protocols_ = 0;     // WM_PROTOCOLS
  std::uint32_t deleteWindow_ = 0;  // WM_DELETE_WINDOW
};

}  // namespace zolga::desktop
