// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game pad's buttons by their place on the pad, and the device the player used last:
// the keyboard and mouse, or a pad of one family. The families print other names on the
// same places (A on one is ✕ on another), and the window names the buttons of the one in use.
#include <string>

namespace zolga {

// In the order of SDL's game-controller buttons, so the desktop hands them over as they come.
enum class PadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right };
inline constexpr int kPadButtons = 15;

enum class InputDevice { Keys, Xbox, PlayStation, Nintendo };

// The name printed on (or said of) the button on a pad of `family`; a family of Keys
// names them as an Xbox pad does.
std::string PadButtonName(InputDevice family, PadButton b);

}  // namespace zolga
