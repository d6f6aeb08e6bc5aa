// SPDX-License-Identifier: GPL-3.0-or-later
// The window's signs over the shipped map: the ring round the acting country's marker
// leaves every country's number readable, and a country under truce carries a flag with
// its months left, which comes and goes with the truce.
#include <optional>

#include "WindowFixture.h"
#include "app/PictureFiles.h"
#include "battle/Battle.h"
#include "flow/Calendar.h"
#include "model/Borders.h"
#include "window/MapSigns.h"

namespace zolga {
namespace {

using desktop::TruceSign;

// The country numbers' colours in the shipped map: the digits and their edge.
constexpr std::uint32_t kNumberInk = 0xFFF8D8;
constexpr std::uint32_t kNumberEdge = 0x301C0C;

class SignsAtZoom : public test::WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  int z() const { return GetParam(); }
  // The shipped pictures, the first scenario's map drawn with them.
  void ShowShippedMap() {
    Pictures shipped;
    ASSERT_EQ(desktop::LoadPictures(ZOLGA_TEST_ASSETS "/", shipped), std::nullopt);
    g().pics = std::move(shipped);
    PickFirstScenario();
    w.setZoom(z());
  }
  // Map pixel (x, y) as shown: the colour of its block, nullopt where the block is not
  // of one colour.
  std::optional<QRgb> Shown(const QImage& img, int x, int y) const {
    const QPoint corner = (QPoint(x, y) + QPoint(desktop::kPicBorder, desktop::kPicBorder)) * z();
    const QRgb first = img.pixel(corner) & 0xFFFFFFu;
    for (int dy = 0; dy < z(); ++dy)
      for (int dx = 0; dx < z(); ++dx)
        if ((img.pixel(corner + QPoint(dx, dy)) & 0xFFFFFFu) != first) return std::nullopt;
    return first;
  }
  QImage Grab() { return w.map().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QPoint Marker(int c) const {
    return {MarkerTable[static_cast<std::size_t>(c)].x, MarkerTable[static_cast<std::size_t>(c)].y};
  }
};

TEST_P(SignsAtZoom, TheRingLeavesEveryCountrysNumberAsTheMapDrawsIt) {
  ShowShippedMap();
  const Surface& s = g().ui.picMAIN;
  int numberPixels = 0;
  for (int c = 0; c < kCountries; ++c) {
    SCOPED_TRACE(c + 1);
    w.map().showRing(Marker(c));
    const QImage img = Grab();
    int changed = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const QRgb core = s.at(x, y);
        const std::optional<QRgb> shown = Shown(img, x, y);
        ASSERT_TRUE(shown.has_value()) << x << "," << y << ": every map pixel one sharp block";
        const bool number = core == kNumberInk || core == kNumberEdge;
        if (number && c == 0) ++numberPixels;
        if (*shown == core) continue;
        ++changed;
        EXPECT_FALSE(number) << x << "," << y << " of a number is covered";
        EXPECT_TRUE(desktop::RingBounds(Marker(c)).contains(x, y)) << x << "," << y;
      }
    EXPECT_GT(changed, 40) << "the ring shows";
  }
  EXPECT_GT(numberPixels, 20 * 15) << "the shipped map has its numbers in these colours";
}

TEST_P(SignsAtZoom, ATruceShowsAFlagWithItsMonthsByTheMarkerOverTheMapOnly) {
  ShowShippedMap();
  const Surface before = g().ui.picMAIN;
  for (int months : {3, 2, 1}) {
    SCOPED_TRACE(months);
    const TruceSign sign{Marker(13), months};
    w.map().showTruces({sign});
    const QImage img = Grab();
    // The digit's pixels black, the rest of the flag white.
    const std::vector<QRect> digit = desktop::TruceDigitPixels(sign);
    const QRect bounds = desktop::TruceSignBounds(sign);
    for (const QRect& r : digit) EXPECT_EQ(Shown(img, r.x(), r.y()), 0u) << r.x() << "," << r.y();
    EXPECT_EQ(Shown(img, bounds.right(), bounds.top()), 0xFFFFFFu) << "the flag's corner";
    EXPECT_TRUE(desktop::RingBounds(Marker(13)).contains(bounds)) << "inside the frame's lane: no number covered";
    // Elsewhere the core's map, and the core's surface itself untouched.
    for (int y = 0; y < kMapHeight; y += 3)
      for (int x = 0; x < kMapWidth; x += 3)
        if (!bounds.contains(x, y)) {
          ASSERT_EQ(Shown(img, x, y), before.at(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(g().ui.picMAIN.pixels == before.pixels);
  }
  // Each number reads as itself: the three months differ in their pixels.
  EXPECT_NE(desktop::TruceDigitPixels({Marker(13), 1}), desktop::TruceDigitPixels({Marker(13), 2}));
  EXPECT_NE(desktop::TruceDigitPixels({Marker(13), 2}), desktop::TruceDigitPixels({Marker(13), 3}));
  w.map().showTruces({});
  const QImage img = Grab();
  const QRect bounds = desktop::TruceSignBounds({Marker(13), 1});
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    for (int x = bounds.left(); x <= bounds.right(); ++x) EXPECT_EQ(Shown(img, x, y), before.at(x, y)) << "gone";
}

INSTANTIATE_TEST_SUITE_P(Zooms, SignsAtZoom, ::testing::Values(1, 2, 3));

class Truces : public test::WindowFixture {
 protected:
  std::optional<int> SignedMonths(int country) {
    const QPoint m(MarkerTable[static_cast<std::size_t>(country)].x, MarkerTable[static_cast<std::size_t>(country)].y);
    for (const TruceSign& t : w.map().truces())
      if (t.marker == m) return t.months;
    return std::nullopt;
  }
};

TEST_F(Truces, TheSignsFollowTheTrucesAsTheyStartAndRunOut) {
  EXPECT_TRUE(w.map().truces().empty()) << "none at the title";
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  ASSERT_EQ(g().s.currentCountry, 0);
  EXPECT_TRUE(w.map().truces().empty()) << "no truce at a game's start";
  // The player's two countries: this one's truce outlasts the round, the next one's
  // runs out at its turn.
  g().s.country(0).truceMonths = 2;
  g().s.country(1).truceMonths = 1;
  game.refresh();
  EXPECT_EQ(SignedMonths(0), 2);
  EXPECT_EQ(SignedMonths(1), 1);
  ClickMenu(fraKUNI, 3);  // 時機を待つ
  ASSERT_TRUE(test::RunUntil([&] { return g().s.phase == phase::Command && g().s.currentCountry == 1; }));
  EXPECT_EQ(g().s.country(1).truceMonths, 0);
  EXPECT_EQ(SignedMonths(1), std::nullopt) << "gone with the truce";
  EXPECT_EQ(SignedMonths(0), 2);
  // Every sign stands for a truce of the game, with its months.
  for (const TruceSign& t : w.map().truces()) {
    int found = -1;
    for (int c = 0; c < kCountries; ++c)
      if (t.marker == QPoint(g().s.country(c).markerX, g().s.country(c).markerY)) found = c;
    ASSERT_GE(found, 0);
    EXPECT_EQ(t.months, g().s.country(found).truceMonths);
  }
  // Back at the title no sign is left, whatever the last game held.
  g().s.phase = phase::Title;
  game.refresh();
  EXPECT_TRUE(w.map().truces().empty());
}

// A battle the player watches blows the kings' faces up over the whole map: no flag may
// stand on them, and the flags come back with the map.
TEST_F(Truces, NoSignStandsOnABattlesFaces) {
  StartNewGame();
  ASSERT_TRUE(WaitForPhase(phase::Command));
  g().s.country(5).truceMonths = 2;
  game.refresh();
  ASSERT_EQ(SignedMonths(5), 2);
  int enemy = -1;
  for (int a = 0; a < kCountries && enemy < 0; ++a) {
    if (g().s.country(a).owner != g().s.playerForce) continue;
    for (int c : BorderTable[static_cast<std::size_t>(a)])
      if (g().s.country(c).owner != g().s.playerForce && c != 5) {
        g().s.currentCountry = a;
        enemy = c;
      }
  }
  ASSERT_GE(enemy, 0);
  g().s.targetCountry = enemy;
  StartBattle(g());
  game.refresh();
  ASSERT_FALSE(g().ui.aids.mapShown);
  EXPECT_TRUE(w.map().truces().empty()) << "the battle's truce and every other one hidden";
  RefreshMap(g());
  game.refresh();
  EXPECT_EQ(SignedMonths(5), 2);
  EXPECT_EQ(SignedMonths(enemy), 3) << "the new truce, once the map is back";
}

}  // namespace
}  // namespace zolga
