// SPDX-License-Identifier: GPL-3.0-or-later
// The map: marker squares exactly where the game fills them, roads between
// exactly the neighbouring countries, and land round every marker.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "assets.h"
#include "model/Borders.h"
#include "model/World.h"

namespace {

using zolga::kCountries;
using zolga::MarkerTable;

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;

class MapPicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { map_ = new QImage(loadAsset("map.png")); }
  static void TearDownTestSuite() {
    delete map_;
    map_ = nullptr;
  }
  static const QImage& map() { return *map_; }

  // Inside country c's square, frame included.
  static bool inSquare(int c, int x, int y) {
    const zolga::MarkerPos m = MarkerTable[c];
    return x >= m.x - 2 && x <= m.x + 10 && y >= m.y - 2 && y <= m.y + 10;
  }

  // True when the straight path between the centres of a and b runs through
  // the square of a third country.
  static bool passesAnotherSquare(int a, int b) {
    bool passes = false;
    walk(a, b, [&](int x, int y, bool) {
      for (int c = 0; c < kCountries; ++c)
        if (c != a && c != b && inSquare(c, x, y)) passes = true;
    });
    return passes;
  }

  // Share of black pixels on the straight path between the centres of a and
  // b, leaving out every square.
  static double blackShareBetween(int a, int b) {
    int black = 0;
    int counted = 0;
    walk(a, b, [&](int x, int y, bool tie) {
      for (int c = 0; c < kCountries; ++c)
        if (inSquare(c, x, y)) return;
      ++counted;
      // Where the path runs exactly between two pixels either may carry it.
      const bool steep = std::abs(MarkerTable[b].y - MarkerTable[a].y) >
                         std::abs(MarkerTable[b].x - MarkerTable[a].x);
      const bool dark = rgbAt(map(), x, y) == kBlack ||
                        (tie && rgbAt(map(), steep ? x + 1 : x, steep ? y : y + 1) == kBlack);
      if (dark) ++black;
    });
    return counted == 0 ? 0.0 : static_cast<double>(black) / counted;
  }

  // One pixel per step along the longer axis, the other coordinate rounded
  // down at exact halves (`tie` then says the next pixel is as near).
  template <typename Visit>
  static void walk(int a, int b, Visit visit) {
    const int x0 = MarkerTable[a].x + 4;
    const int y0 = MarkerTable[a].y + 4;
    const int x1 = MarkerTable[b].x + 4;
    const int y1 = MarkerTable[b].y + 4;
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
      const double fx = x0 + (x1 - x0) * static_cast<double>(i) / steps;
      const double fy = y0 + (y1 - y0) * static_cast<double>(i) / steps;
      const bool tie = std::abs(fx - std::floor(fx) - 0.5) < 1e-9 ||
                       std::abs(fy - std::floor(fy) - 0.5) < 1e-9;
      visit(static_cast<int>(std::floor(fx + (tie ? 0.0 : 0.5))),
            static_cast<int>(std::floor(fy + (tie ? 0.0 : 0.5))), tie);
    }
  }

 private:
  static QImage* map_;
};

QImage* MapPicture::map_ = nullptr;

TEST_F(MapPicture, IsTheSizeOfTheMapView) {
  EXPECT_EQ(map().width(), zolga::kMapWidth);
  EXPECT_EQ(map().height(), zolga::kMapHeight);
}

TEST_F(MapPicture, EveryMarkerHasAWhiteInteriorInATwoPixelBlackFrame) {
  for (int c = 0; c < kCountries; ++c) {
    const zolga::MarkerPos m = MarkerTable[c];
    for (int y = m.y - 2; y <= m.y + 10; ++y)
      for (int x = m.x - 2; x <= m.x + 10; ++x) {
        const bool interior = x >= m.x && x <= m.x + 8 && y >= m.y && y <= m.y + 8;
        ASSERT_EQ(rgbAt(map(), x, y), interior ? kWhite : kBlack)
            << "country " << c + 1 << " at (" << x << ", " << y << ")";
      }
  }
}

// The game paints the owner's colour over the interior only; a white pixel
// right outside the frame would read as part of the square.
TEST_F(MapPicture, NoWhiteTouchesAFrameFromOutside) {
  for (int c = 0; c < kCountries; ++c) {
    const zolga::MarkerPos m = MarkerTable[c];
    for (int y = m.y - 3; y <= m.y + 11; ++y)
      for (int x = m.x - 3; x <= m.x + 11; ++x)
        if (!inSquare(c, x, y)) {
          EXPECT_NE(rgbAt(map(), x, y), kWhite) << "country " << c + 1 << " (" << x << ", " << y << ")";
        }
  }
}

TEST_F(MapPicture, RoadsJoinExactlyTheNeighbours) {
  int roads = 0;
  for (int a = 0; a < kCountries; ++a)
    for (int b = a + 1; b < kCountries; ++b) {
      const double share = blackShareBetween(a, b);
      if (zolga::bordersOf(a, b)) {
        ++roads;
        EXPECT_FALSE(passesAnotherSquare(a, b)) << a + 1 << "-" << b + 1;
        EXPECT_GE(share, 0.9) << "no road between " << a + 1 << " and " << b + 1;
      } else if (!passesAnotherSquare(a, b)) {
        // A path through a third square (2, 4 and 9 lie on one line) is two
        // roads meeting there, never a road of its own.
        EXPECT_LT(share, 0.3) << "a road between non-neighbours " << a + 1 << " and " << b + 1;
      }
    }
  EXPECT_EQ(roads, 33);
}

// Sea is where blue outweighs the other channels; a marker must stand on
// land with a margin, not on the shore.
TEST_F(MapPicture, EveryMarkerStandsOnLand) {
  for (int c = 0; c < kCountries; ++c) {
    const zolga::MarkerPos m = MarkerTable[c];
    int wet = 0;
    int ring = 0;
    for (int y = m.y - 6; y <= m.y + 14; ++y)
      for (int x = m.x - 6; x <= m.x + 14; ++x) {
        if (inSquare(c, x, y)) continue;
        ++ring;
        const QColor p = QColor::fromRgb(map().pixel(x, y));
        if (p.blue() > p.red() + 40 && p.blue() > p.green()) ++wet;
      }
    EXPECT_LT(wet * 10, ring) << "country " << c + 1 << " lies by the water";
  }
}

TEST_F(MapPicture, TheEdgesOfTheMapAreSea) {
  int wet = 0;
  int edge = 0;
  for (int x = 0; x < map().width(); ++x)
    for (int y : {0, map().height() - 1}) {
      ++edge;
      const QColor p = QColor::fromRgb(map().pixel(x, y));
      if (p.blue() > p.red() + 40 && p.blue() > p.green()) ++wet;
    }
  EXPECT_EQ(wet, edge);
}

}  // namespace
