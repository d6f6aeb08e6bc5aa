// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game pads, through SDL's game-controller API and its database of mappings: any pad
// SDL knows, picked up when plugged in and let go when pulled out, while the game runs.
//
// Waiting costs nothing: with no pad attached nothing runs but a watch on /dev/input (the
// kernel tells of a new device node), and SDL is asked only when it changes; with a pad
// attached, SDL's state is read at a slow steady pace, a few microseconds each time.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "base/PadButtons.h"

struct _SDL_GameController;

namespace zolga::desktop {

struct PadEvents {
  // A button pressed on a pad of this family.
  std::function<void(InputDevice, PadButton)> pressed;
  // The left stick pushed away from its rest, (dx, dy) its direction, y down.
  std::function<void(InputDevice, int, int)> stick;
  // A pad attached or let go; `count` is how many are attached now.
  std::function<void(int count)> changed;
};

class PadDevices : public QObject {
 public:
  explicit PadDevices(PadEvents events);
  ~PadDevices() override;
  PadDevices(const PadDevices&) = delete;
  PadDevices& operator=(const PadDevices&) = delete;

  // False when SDL's game-controller part could not start: no pad then, the game plays on.
  bool working() const { return working_; }
  int attached() const { return static_cast<int>(pads_.size()); }
  // Whether a steady read runs (only while a pad is attached).
  bool reading() const { return timer_.isActive(); }
  // Reads what SDL has now: devices come and gone, buttons, the stick.
  void poll();

 private:
  struct Pad {
    _SDL_GameController* controller;
    InputDevice family;
    int x = 0, y = 0;
    bool armed = true;  // the stick has come back to its rest since its last push
  };
  void open(int deviceIndex);
  void close(int instance);
  void stickMoved(Pad& p);
  void settle();
  void burst();

  PadEvents events_;
  bool working_ = false;
  std::map<int, Pad> pads_;
  QTimer timer_;
  QTimer burst_;
  int burstLeft_ = 0;
  QFileSystemWatcher devices_;
};

}  // namespace zolga::desktop
