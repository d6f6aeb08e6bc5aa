// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed data of the world: heroes, marker positions, force colours.
#include <array>
#include <cstdint>
#include <string_view>

namespace zolga {

constexpr int kCountries = 20;
constexpr int kHeroSlots = 64;
constexpr int kRosterSize = 17;
constexpr int kForces = 4;
constexpr int kMapWidth = 320;
constexpr int kMapHeight = 240;
constexpr int kFaceSize = 64;

struct HeroRecord {
  std::string_view name;
  int combat;
  int politics;
  int leadership;
};

struct MarkerPos {
  int x;
  int y;
};

struct Point {
  int x;
  int y;
  bool operator==(const Point&) const = default;
};

extern const std::array<HeroRecord, kRosterSize> HeroRoster;
extern const std::array<MarkerPos, kCountries> MarkerTable;

// One two-digit palette code per force.
constexpr std::string_view ForceColourCodes = "13091208";

// 0xRRGGBB entries of the 16-colour palette.
extern const std::array<std::uint32_t, 16> ColourPalette16;

// Top-left corner of hero h's face on the face sheet.
constexpr Point faceOrigin(int h) { return {kFaceSize * (h % 10), kFaceSize * (h / 10)}; }

// Palette index of force f, read from its two characters of ForceColourCodes.
constexpr int forceColourCode(int f) {
  return (ForceColourCodes[2 * f] - '0') * 10 + (ForceColourCodes[2 * f + 1] - '0');
}

// 0xRRGGBB colour of force f.
std::uint32_t forceColour(int f);

constexpr bool isForceLeader(int hero) { return hero >= 1 && hero <= 4; }

}  // namespace zolga
