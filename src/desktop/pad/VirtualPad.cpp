// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/VirtualPad.h"

#include <SDL.h>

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

VirtualPad::VirtualPad(InputDevice family) {
  const Model m = ModelOf(family);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = kPadButtons;
  desc.vendor_id = m.vendor;
  desc.product_id = m.product;
  desc.name = m.name;
  index_ = SDL_JoystickAttachVirtualEx(&desc);
  if (index_ < 0) return;
  joystick_ = SDL_JoystickOpen(index_);
}

VirtualPad::~VirtualPad() { detach(); }

void VirtualPad::hold(PadButton b, bool down) {
  if (joystick_ != nullptr) SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(b), down ? 1 : 0);
}

void VirtualPad::stick(int x, int y) {
  if (joystick_ == nullptr) return;
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
}

void VirtualPad::detach() {
  if (joystick_ == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // The device index may have moved as other pads came and went: found by its id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

}  // namespace zolga::desktop
