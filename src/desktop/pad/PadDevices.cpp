// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/PadDevices.h"

#include <SDL.h>

#include <QDir>
#include <array>
#include <cmath>

#include "pad/PadFamily.h"

namespace zolga::desktop {

namespace {
// 20 Hz: a press is seen within 50 ms, and the read costs nothing measurable.
constexpr int kReadMs = 50;
// After /dev/input changes, the device's permissions may come a moment later: SDL is
// asked a few more times.
constexpr int kBurstMs = 100;
constexpr int kBurstReads = 20;
// The stick counts as pushed beyond half its way, and at rest again within a quarter.
constexpr int kPushed = 16384;
constexpr int kRest = 8192;

static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(PadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(kPadButtons == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);
}  // namespace

PadDevices::PadDevices(PadEvents events) : events_(std::move(events)) {
  working_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  timer_.setInterval(kReadMs);
  timer_.setTimerType(Qt::CoarseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
  burst_.setInterval(kBurstMs);
  connect(&burst_, &QTimer::timeout, this, [this] {
    poll();
    if (--burstLeft_ <= 0) burst_.stop();
  });
  if (!working_) return;
  // The kernel's word that a device node came or went; without /dev/input, that it appears.
  const QString input = QStringLiteral("/dev/input");
  devices_.addPath(QDir(input).exists() ? input : QStringLiteral("/dev"));
  connect(&devices_, &QFileSystemWatcher::directoryChanged, this, [this] { burst(); });
  // The pads attached at the start.
  poll();
}

PadDevices::~PadDevices() {
  for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
  pads_.clear();
  if (!working_) return;
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void PadDevices::burst() {
  poll();
  burstLeft_ = kBurstReads;
  burst_.start();
}

void PadDevices::poll() {
  if (!working_) return;
  SDL_PumpEvents();
  std::array<SDL_Event, 32> events;
  int n;
  while ((n = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                             SDL_CONTROLLERSENSORUPDATE)) > 0) {
    for (int k = 0; k < n; ++k) {
      const SDL_Event& e = events[static_cast<std::size_t>(k)];
      switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN: {
          const auto p = pads_.find(e.cbutton.which);
          if (p != pads_.end() && e.cbutton.button < kPadButtons && events_.pressed)
            events_.pressed(p->second.family, static_cast<PadButton>(e.cbutton.button));
          break;
        }
        case SDL_CONTROLLERAXISMOTION: {
          const auto p = pads_.find(e.caxis.which);
          if (p == pads_.end()) break;
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) p->second.x = e.caxis.value;
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) p->second.y = e.caxis.value;
          break;
        }
        default: break;
      }
    }
  }
  // The stick once both its axes are read: its direction is theirs together.
  for (auto& [id, p] : pads_) stickMoved(p);
  // The joysticks' own events under the controllers' are not wanted.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

void PadDevices::stickMoved(Pad& p) {
  const double length = std::hypot(p.x, p.y);
  if (length <= kRest) {
    p.armed = true;
  } else if (length >= kPushed && p.armed) {
    p.armed = false;
    if (events_.stick) events_.stick(p.family, p.x, p.y);
  }
}

void PadDevices::open(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (c == nullptr) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  if (pads_.count(id) != 0) {
    SDL_GameControllerClose(c);
    return;
  }
  pads_.emplace(id, Pad{c, FamilyOf(SDL_GameControllerGetType(c))});
  settle();
}

void PadDevices::close(int instance) {
  const auto p = pads_.find(instance);
  if (p == pads_.end()) return;
  SDL_GameControllerClose(p->second.controller);
  pads_.erase(p);
  settle();
}

void PadDevices::settle() {
  // The steady read only while there is a pad to read.
  if (pads_.empty()) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
  if (events_.changed) events_.changed(attached());
}

}  // namespace zolga::desktop
