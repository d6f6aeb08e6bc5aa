#include "drawing/ZoomLevels.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "drawing/WindowLayout.h"

namespace zolga::desktop {

namespace {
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

int StartingZoom(std::optional<int> asked, std::optional<int> saved, const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QSize area = screen != nullptr ? screen->availableGeometry().size() : ClientArea();
  const int wanted = asked ? *asked : saved.value_or(FirstStartZoom(ClientArea(), area));
  return std::clamp(wanted, 1, LargestZoom(ClientArea(), QSize(), area));
}

}  // namespace zolga::desktop
