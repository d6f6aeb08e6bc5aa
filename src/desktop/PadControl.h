// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pads wired to the game: each press goes to the core's pad input (router/PadInput),
// and what the core leaves to the window (the handbook, the standings, a B that only
// closes a side window) goes to the window's own aids. Over a message box, A and B are
// its Enter and Esc, the d-pad its Tab.
#include <QObject>
#include <memory>

#include "pad/PadDevices.h"
#include "pad/PadScript.h"

namespace zolga::desktop {

class DesktopGame;

class PadControl : public QObject {
 public:
  explicit PadControl(DesktopGame& game);
  ~PadControl() override;
  PadDevices& devices() { return *devices_; }

 protected:
  // A key or a click anywhere in the game: the window names keys and clicks again.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void pressed(InputDevice family, PadButton b);
  void stick(InputDevice family, int dx, int dy);
  // The window shows the focus the pad moved: the button's own focus ring.
  void showFocus();
  bool toMessageBox(PadButton b);

  DesktopGame& game_;
  std::unique_ptr<PadDevices> devices_;
  std::unique_ptr<PadScript> script_;
  // The pad types at a message box: those keys are the pad's.
  bool typing_ = false;
};

}  // namespace zolga::desktop
