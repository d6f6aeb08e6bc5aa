// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MapSigns.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace zolga::desktop {

namespace {
constexpr int kSquare = 9;                        // the marker's square
constexpr int kFrame = 2;                         // the black frame round it
constexpr int kOuter = kSquare + 2 * kFrame + 2;  // the frame and its lane: 15 pixels across

// The digits, three pixels wide and five high, a row a string.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
}};

// The top left of the frame's lane.
QPoint LaneCorner(QPoint marker) { return marker - QPoint(kFrame + 1, kFrame + 1); }

// The flag: five pixels wide and seven high, over the lane's top right corner.
QRect FlagRect(QPoint marker) {
  const QPoint lane = LaneCorner(marker);
  return {lane.x() + kOuter - 5, lane.y(), 5, 7};
}
QRect PoleRect(QPoint marker) {
  const QRect flag = FlagRect(marker);
  return {flag.left() - 1, flag.top(), 1, flag.height() + 2};
}

void Fill(QPainter& p, const std::vector<QRect>& pixels, const QColor& c) {
  for (const QRect& r : pixels) p.fillRect(r, c);
}
}  // namespace

std::vector<QRect> RingPixels(QPoint marker) {
  const QPoint o = LaneCorner(marker);
  const int n = kOuter;
  // Two lines on each side, the lane and the frame's outer line; the lane's corner
  // pixels stay as the map has them, so that the ring reads round.
  return {QRect(o.x() + 1, o.y(), n - 2, 1),     QRect(o.x() + 1, o.y() + n - 1, n - 2, 1),
          QRect(o.x(), o.y() + 1, 1, n - 2),     QRect(o.x() + n - 1, o.y() + 1, 1, n - 2),
          QRect(o.x() + 1, o.y() + 1, n - 2, 1), QRect(o.x() + 1, o.y() + n - 2, n - 2, 1),
          QRect(o.x() + 1, o.y() + 2, 1, n - 4), QRect(o.x() + n - 2, o.y() + 2, 1, n - 4)};
}

QRect RingBounds(QPoint marker) { return {LaneCorner(marker), QSize(kOuter, kOuter)}; }

std::vector<QRect> TruceDigitPixels(const TruceSign& t) {
  std::vector<QRect> ink;
  const QRect flag = FlagRect(t.marker);
  const auto& digit = kDigits[static_cast<std::size_t>(std::clamp(t.months, 0, 9))];
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x)
      if (digit[static_cast<std::size_t>(y)][x] == '#') ink.emplace_back(flag.left() + 1 + x, flag.top() + 1 + y, 1, 1);
  return ink;
}

QRect TruceSignBounds(const TruceSign& t) { return FlagRect(t.marker) | PoleRect(t.marker); }

void DrawRing(QPainter& p, QPoint marker) { Fill(p, RingPixels(marker), Qt::white); }

void DrawTruceSign(QPainter& p, const TruceSign& t) {
  p.fillRect(PoleRect(t.marker), QColor(176, 176, 176));
  p.fillRect(FlagRect(t.marker), Qt::white);
  Fill(p, TruceDigitPixels(t), Qt::black);
}

}  // namespace zolga::desktop
