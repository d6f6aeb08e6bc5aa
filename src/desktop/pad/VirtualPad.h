// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pad that is no device: SDL's virtual joystick with the maker's and model's numbers of
// a real pad, so that SDL's game-controller part maps it as it maps that pad. The tests and the bench play with it; the program attaches
// one only when told to (PadScript).
#include "base/PadButtons.h"

struct _SDL_Joystick;
struct _SDL_GameController;

namespace zolga::desktop {

class VirtualPad {
 public:
  // Attaches a pad with the maker's and model's numbers of `family`; SDL must be started
  // (PadDevices starts it).
  explicit VirtualPad(InputDevice family);
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  // What the pad reports at SDL's next read.
  void hold(PadButton b, bool down);
  void stick(int x, int y);
  // Pulled out, as a cable is.
  void detach();

 private:
  void set(int button, bool down);
  int index_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
  // The pad as SDL's database maps it: a press goes to the joystick's button, hat or
  // axis that the model's mapping gives the pad's button, as on the real pad.
  _SDL_GameController* mapped_ = nullptr;
  int hat_ = 0;
};

}  // namespace zolga::desktop
