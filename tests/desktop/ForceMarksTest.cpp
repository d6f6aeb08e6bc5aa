// SPDX-License-Identifier: GPL-3.0-or-later
// The forces told apart without colour: a mark of its own over each marker, seen on the
// real map through the eyes that lack a kind of cone and in grey.
#include <QImage>
#include <set>

#include "ColourVision.h"
#include "WindowFixture.h"
#include "window/ForceMarks.h"

namespace zolga {
namespace {

using test::Vision;
using test::WindowFixture;

std::set<std::pair<int, int>> PixelSet(int force) {
  std::set<std::pair<int, int>> s;
  for (const QRect& r : desktop::ForceMarkPixels({QPoint(0, 0), force})) s.insert({r.x(), r.y()});
  return s;
}

TEST(ColourVision, TheColourDifferenceIsCiede2000) {
  // Pairs with their published differences (Sharma, Wu and Dalal's test data).
  struct Pair {
    test::vision_detail::Lab a, b;
    double delta;
  };
  const Pair pairs[] = {{{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
                        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
                        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
  for (const Pair& p : pairs) EXPECT_NEAR(test::DeltaE2000(p.a, p.b), p.delta, 1e-4);
}

TEST(ForceMarks, FourShapesEachInsideItsMarkersSquare) {
  for (int f = 0; f < kForces; ++f) {
    const auto mine = PixelSet(f);
    // The square is nine pixels from the marker's corner; a pixel of its colour stays round.
    for (const auto& [x, y] : mine) {
      EXPECT_GE(x, 1);
      EXPECT_GE(y, 1);
      EXPECT_LE(x, 7);
      EXPECT_LE(y, 7);
    }
    for (int other = f + 1; other < kForces; ++other) {
      std::size_t differ = 0;
      for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 7; ++y) differ += mine.count({x, y}) != PixelSet(other).count({x, y});
      EXPECT_GE(differ, 10u) << f << " and " << other;
    }
  }
}

class MarksOnTheMap : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    PickFirstScenario();
    if (!w.map().marksOn()) w.map().toggleMarks();
  }
  void TearDown() override {
    if (w.map().marksOn()) w.map().toggleMarks();
  }
  // A country of each force, on the map as it is.
  int CountryOf(int force) {
    for (int c = 0; c < kCountries; ++c)
      if (game.game().s.country(c).owner == force) return c;
    return -1;
  }
  QImage Shot() { return w.map().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The marker's square as the screen shows it, one colour per map pixel.
  std::array<std::array<QColor, 9>, 9> Square(const QImage& shot, int country) {
    std::array<std::array<QColor, 9>, 9> sq;
    const Country& k = game.game().s.country(country);
    const int z = w.zoom();
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        sq[y][x] = shot.pixelColor((desktop::kPicBorder + k.markerX + x) * z, (desktop::kPicBorder + k.markerY + y) * z);
    return sq;
  }
};

TEST_F(MarksOnTheMap, EveryPairOfForcesIsToldApartInEveryVisionAndInGrey) {
  const QImage shot = Shot();
  std::array<std::set<std::pair<int, int>>, kForces> seen;
  for (int f = 0; f < kForces; ++f) {
    const int c = CountryOf(f);
    ASSERT_GE(c, 0) << f;
    const auto sq = Square(shot, c);
    const QColor fill = sq[0][0];  // the square's rim is the force's own colour
    for (Vision v : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia, Vision::Grey}) {
      std::set<std::pair<int, int>> ink;
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
          // What stands out from the fill by far more than a just noticeable difference.
          if (test::DeltaE2000(sq[y][x], fill, v) > 30) ink.insert({x, y});
      EXPECT_EQ(ink, PixelSet(f)) << "force " << f << " in vision " << static_cast<int>(v);
      if (v == Vision::Grey) seen[static_cast<std::size_t>(f)] = ink;
    }
  }
  for (int f = 0; f < kForces; ++f)
    for (int g = f + 1; g < kForces; ++g) EXPECT_NE(seen[f], seen[g]) << f << " and " << g;
}

TEST_F(MarksOnTheMap, F5TurnsThemOffAndOnAndTheCoresMapNeverHoldsThem) {
  const int c = CountryOf(0);
  const auto on = Square(Shot(), c);
  QTest::keyClick(&w, Qt::Key_F5);
  ASSERT_TRUE(test::RunUntil([&] { return !w.map().marksOn(); }));
  const auto off = Square(Shot(), c);
  // Off, the square is the force's colour alone, as the map surface draws it.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(off[y][x], off[0][0]) << x << "," << y;
  EXPECT_NE(on, off);
  EXPECT_FALSE(desktop::ForceMarksShown());
  QTest::keyClick(&w, Qt::Key_F5);
  ASSERT_TRUE(test::RunUntil([&] { return w.map().marksOn(); }));
  EXPECT_TRUE(desktop::ForceMarksShown());
  EXPECT_EQ(Square(Shot(), c), on);
}

}  // namespace
}  // namespace zolga
