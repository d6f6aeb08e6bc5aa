// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where every control of the game's windows lies. Places and sizes are laid out in
// twips, as the game was designed; 15 twips make one pixel.
#include <array>

namespace zolga::desktop {

struct PixelRect {
  int x, y, w, h;
};

constexpr int kTwipsPerPixel = 15;
constexpr PixelRect Twips(int x, int y, int w, int h) {
  return {x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel};
}

// frmMAIN.
constexpr PixelRect kClientArea = Twips(0, 0, 7245, 5790);
constexpr PixelRect kPicMain = Twips(0, 0, 4860, 3660);
constexpr int kPicBorder = 2;  // the map lies inside a single sunken border
constexpr PixelRect kLblMapNo = Twips(3360, 0, 1455, 375);  // inside picMAIN's border
constexpr PixelRect kLblYear = Twips(4920, 0, 1215, 240);
constexpr PixelRect kLblMonth = Twips(6240, 0, 975, 240);
constexpr PixelRect kMenuFrame = Twips(4920, 360, 2295, 3255);
constexpr PixelRect kLblMes = Twips(0, 3720, 7215, 2055);
constexpr PixelRect kComOk = Twips(0, 5400, 7215, 375);
// The adviser's strip, the window's own addition under the game's client area: two lines
// of the window's type inside a sunken border. The window grows by it while it is shown.
constexpr PixelRect kAdviserStrip = {0, kClientArea.h, kClientArea.w, 40};
// Full screen on a screen too short for the strip under the game at 2x (a handheld's)
// stands the strip beside the game instead, a column of the spare width: at least the
// first width at 1x, so that a line holds a few words, and at most the second.
constexpr int kStripColumnLeast = 120;
constexpr int kStripColumnMost = 160;

// Button i of a menu frame and its number label "i+1>".
constexpr PixelRect MenuButton(int i) { return Twips(480, 240 + 600 * i, 1695, 495); }
constexpr PixelRect MenuNumber(int i) { return Twips(120, 360 + 600 * i, 360, 375); }

// The quantity dialogs, relative to their inner area.
constexpr PixelRect kSmallDialog = Twips(0, 0, 3540, 1575);  // frmHEI, frmKOME
constexpr PixelRect kTransportDialog = Twips(0, 0, 3540, 3495);  // frmINPUT
constexpr PixelRect kDialogHeading = Twips(0, 0, 3540, 300);

struct SliderRowLayout {
  PixelRect label;  // the label reaches from here to just short of "全部"
  PixelRect all;    // "全部"
  PixelRect slider;
};
constexpr SliderRowLayout kSmallDialogRow = {Twips(0, 360, 0, 255), Twips(2280, 360, 1215, 255), Twips(0, 600, 3540, 375)};
constexpr std::array<SliderRowLayout, 3> kTransportRows = {{
    {Twips(0, 360, 0, 255), Twips(2280, 360, 1215, 255), Twips(0, 600, 3540, 375)},
    {Twips(0, 1200, 0, 255), Twips(2280, 1200, 1215, 255), Twips(0, 1440, 3540, 375)},
    {Twips(0, 2160, 0, 255), Twips(2280, 2160, 1215, 255), Twips(0, 2400, 3540, 375)},
}};

struct DialogButtonsLayout {
  PixelRect ok;
  PixelRect cancel;
};
constexpr DialogButtonsLayout kHeiButtons = {Twips(0, 1080, 1770, 495), Twips(1770, 1080, 1770, 495)};
constexpr DialogButtonsLayout kKomeButtons = {Twips(0, 1080, 1770, 495), Twips(1800, 1080, 1770, 495)};
constexpr DialogButtonsLayout kInputButtons = {Twips(0, 3000, 1770, 495), Twips(1770, 3000, 1770, 495)};

}  // namespace zolga::desktop
