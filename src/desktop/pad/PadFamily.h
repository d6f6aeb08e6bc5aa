// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which family's names a pad's buttons carry, from the type SDL's database gives it.
#include <SDL_gamecontroller.h>

#include "base/PadButtons.h"

namespace zolga::desktop {

inline InputDevice FamilyOf(SDL_GameControllerType t) {
  switch (t) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return InputDevice::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return InputDevice::Nintendo;
    default: return InputDevice::Xbox;
  }
}

}  // namespace zolga::desktop
