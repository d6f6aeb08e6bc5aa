// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of every frame, button, label and dialog of the game's window. The core
// writes it; a desktop window only mirrors it.
#include <array>
#include <string>
#include <vector>

#include "base/Surface.h"
#include "base/PadButtons.h"

namespace zolga {

enum FrameId { fraMODE, fraSENA, fraKAHI, fraLV, fraKUNI, fraSEIZI, fraGUNZI, fraIKUSA, fraFILE, kFrameCount };

struct Button {
  std::string caption;
  bool visible = true;
  bool enabled = true;
  std::string hint;  // shown when the pointer rests on the button; the slots tell what they hold
};

struct Frame {
  std::string caption;
  bool visible = false;
  std::vector<Button> buttons;
};

struct Label {
  std::string text;
  bool visible = true;
};

// One slider row of a quantity dialog, with the label above it.
struct SliderRow {
  int max = 9999;
  int value = 0;
  std::string label;
};

enum class DialogId { HEI, KOME, INPUT };

struct QuantityDialog {
  bool open = false;
  std::vector<SliderRow> rows;  // one row for frmHEI and frmKOME, three for frmINPUT
  int focus = 0;                // the row the keyboard moves
};

// The player's aids around the surface: the core words them, the desktop draws them.
struct Aids {
  // The adviser strip under the surface: one or two lines, '\n' between them.
  std::string advice;
  // The menu button under the mouse or the keyboard focus, or -1 and -1 for none.
  int pointedFrame = -1;
  int pointedButton = -1;
  // The real mouse over the map, in map pixels: the hover follows it once a typed pick
  // or a prompt has had its say.
  bool pointerOnMap = false;
  int pointerX = 0;
  int pointerY = 0;
  // The surface shows the map with its markers (not a battle's faces blown up over it):
  // only then do the signs drawn over the markers belong there.
  bool mapShown = true;
  // The country with the keyboard's focus on the map while the game waits for a pick,
  // else -1.
  int mapFocus = -1;
  // What the player used last: the strip and the handbook name its buttons.
  InputDevice device = InputDevice::Keys;
};

struct Display {
  std::array<Frame, kFrameCount> frames;
  Aids aids;
  Label lblMES, lblYEAR, lblMONTH, lblMAPNO;
  bool okVisible = false;  // comOK
  bool timAUTO = true;
  bool timWAIT = false;

  Surface picMAIN;               // the map surface, 320 x 240
  unsigned mapRefreshes = 0;     // counts "refresh picMAIN": the window redraws when it changes
  unsigned messageRepaints = 0;  // counts the immediate repaints of lblMES

  QuantityDialog frmHEI, frmKOME, frmINPUT;

  Frame& frame(FrameId f) { return frames[static_cast<std::size_t>(f)]; }
  const Frame& frame(FrameId f) const { return frames[static_cast<std::size_t>(f)]; }
  QuantityDialog& dialog(DialogId d) { return d == DialogId::HEI ? frmHEI : d == DialogId::KOME ? frmKOME : frmINPUT; }
  const QuantityDialog& dialog(DialogId d) const {
    return d == DialogId::HEI ? frmHEI : d == DialogId::KOME ? frmKOME : frmINPUT;
  }
  bool anyDialogOpen() const { return frmHEI.open || frmKOME.open || frmINPUT.open; }
};

// The window as it stands at start-up: captions, and every frame but fraLV, fraFILE and
// fraIKUSA shown; OK hidden; the map blank until the picture is handed in.
Display MakeStartupDisplay();

// fraMODE's third button, 続きから: shown only while there is an autosave to resume.
inline constexpr int kContinueButton = 2;
// fraMODE's fourth and fifth: the two autosaves before the one 続きから resumes, each
// shown only while it is there to resume.
inline constexpr int kOlderAutosaveButton = 3;
inline constexpr int kOlderAutosaveButtons = 2;

// The six frames of the menu group; menu switches set all six at once.
inline constexpr std::array<FrameId, 6> kMenuGroup = {fraMODE, fraSENA, fraKAHI, fraKUNI, fraSEIZI, fraGUNZI};

// Hides the whole menu group and shows `shown` (when it is one of them).
void ShowOnlyMenu(Display& ui, FrameId shown);
void HideMenuGroup(Display& ui);

}  // namespace zolga
