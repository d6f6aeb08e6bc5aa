// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ZoomLevels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "drawing/WindowLayout.h"

namespace zolga::desktop {

namespace {
constexpr const char* kZoomKey = "window/zoom";

QSize ClientArea() { return {kClientArea.w, kClientArea.h}; }
}  // namespace

int LargestZoom(QSize base, QSize frame, QSize area) {
  if (base.isEmpty()) return 1;
  const int across = (area.width() - frame.width()) / base.width();
  const int down = (area.height() - frame.height()) / base.height();
  return std::max(1, std::min(across, down));
}

int FirstStartZoom(QSize base, QSize area) {
  if (base.isEmpty()) return 1;
  const int byHeight = (area.height() * 3 / 4) / base.height();
  return std::max(1, std::min(byHeight, LargestZoom(base, QSize(), area)));
}

std::optional<int> SavedZoom() {
  const QVariant v = QSettings().value(QLatin1String(kZoomKey));
  bool ok = false;
  const int zoom = v.toInt(&ok);
  if (!ok || zoom < 1) return std::nullopt;
  return zoom;
}

void SaveZoom(int zoom) { QSettings().setValue(QLatin1String(kZoomKey), zoom); }

int StartingZoom(std::optional<int> asked, const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QSize area = screen != nullptr ? screen->availableGeometry().size() : ClientArea();
  const int wanted = asked ? *asked : SavedZoom().value_or(FirstStartZoom(ClientArea(), area));
  return std::clamp(wanted, 1, LargestZoom(ClientArea(), QSize(), area));
}

}  // namespace zolga::desktop
