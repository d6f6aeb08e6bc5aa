// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/VirtualPad.h"

#include <SDL.h>

#include <utility>

namespace zolga::desktop {

namespace {
struct Model {
  Uint16 vendor, product;
  const char* name;
};
// Pads SDL's database knows by these numbers.
Model ModelOf(InputDevice family) {
  switch (family) {
    case InputDevice::PlayStation: return {0x054c, 0x09cc, "Virtual PS4 pad"};
    case InputDevice::Nintendo: return {0x057e, 0x2009, "Virtual Switch Pro pad"};
    default: return {0x045e, 0x028e, "Virtual Xbox 360 pad"};
  }
}
}  // namespace

// If SDL refuses the virtual joystick, joystick_ stays null, and hold(), stick() and detach() then
// return at once.
VirtualPad::VirtualPad(InputDevice family) {
  const Model m = ModelOf(family);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = kPadButtons;
  desc.nhats = 1;
  desc.vendor_id = m.vendor;
  desc.product_id = m.product;
  desc.name = m.name;
  index_ = SDL_JoystickAttachVirtualEx(&desc);
  if (index_ < 0) return;
  // Two handles on one device: joystick_ is the one written to, mapped_ is only asked which raw
  // input stands for a pad button or stick axis.
  joystick_ = SDL_JoystickOpen(index_);
  mapped_ = SDL_GameControllerOpen(index_);
}

VirtualPad::~VirtualPad() { detach(); }

// Runs the mapping backwards, from the pad's button to the raw input bound to it, so that SDL's
// own mapping turns it into the same button again when read.
void VirtualPad::hold(PadButton b, bool down) {
  if (joystick_ == nullptr) return;
  // Without a mapping the PadButton number itself serves as the raw button's index.
  if (mapped_ == nullptr) return set(static_cast<int>(b), down);
  const SDL_GameControllerButtonBind bind =
      SDL_GameControllerGetBindForButton(mapped_, static_cast<SDL_GameControllerButton>(b));
  switch (bind.bindType) {
    case SDL_CONTROLLER_BINDTYPE_BUTTON: set(bind.value.button, down); break;
    case SDL_CONTROLLER_BINDTYPE_HAT:
      // Directions share one hat value, a bit each, so one can change while another is held: up
      // (1) and right (2) give 3, and letting go of up leaves 2.
      hat_ = down ? hat_ | bind.value.hat.hat_mask : hat_ & ~bind.value.hat.hat_mask;
      SDL_JoystickSetVirtualHat(joystick_, bind.value.hat.hat, static_cast<Uint8>(hat_));
      break;
    case SDL_CONTROLLER_BINDTYPE_AXIS:
      SDL_JoystickSetVirtualAxis(joystick_, bind.value.axis, down ? SDL_JOYSTICK_AXIS_MAX : 0);
      break;
    default: break;
  }
}

void VirtualPad::set(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }

void VirtualPad::stick(int x, int y) {
  if (joystick_ == nullptr) return;
  for (auto [axis, value] : {std::pair{SDL_CONTROLLER_AXIS_LEFTX, x}, std::pair{SDL_CONTROLLER_AXIS_LEFTY, y}}) {
    const SDL_GameControllerButtonBind bind =
        mapped_ != nullptr ? SDL_GameControllerGetBindForAxis(mapped_, axis) : SDL_GameControllerButtonBind{};
    // An axis with no axis binding falls back to SDL's own number for it, 0 for left X and 1 for
    // left Y.
    const int index = bind.bindType == SDL_CONTROLLER_BINDTYPE_AXIS ? bind.value.axis : static_cast<int>(axis);
    SDL_JoystickSetVirtualAxis(joystick_, index, static_cast<Sint16>(value));
  }
}

// A second call does nothing, so the destructor may follow an explicit detach().
void VirtualPad::detach() {
  if (joystick_ == nullptr) return;
  // The id is read while the joystick is still open, as the search below needs it after the handle
  // is gone.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  if (mapped_ != nullptr) SDL_GameControllerClose(mapped_);
  mapped_ = nullptr;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // The device index may have moved as other pads came and went: found by its id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

}  // namespace zolga::desktop
