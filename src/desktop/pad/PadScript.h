// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A virtual pad played from outside the program, for the tests and the bench that run the
// real program: ZOLGA_PAD_SCRIPT names a FIFO, and each line written to it is one move of
// the pad: "attach xbox|playstation|nintendo", "tap N" (SDL's button N pressed and
// released), "stick X Y" (pushed that way and let go back), "detach". Nothing of this
// runs unless the variable is set.
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>
#include <string>

#include "pad/PadDevices.h"
#include "pad/VirtualPad.h"

namespace zolga::desktop {

class PadScript : public QObject {
 public:
  PadScript(const QString& fifo, PadDevices& devices);
  ~PadScript() override;
  bool listening() const { return notifier_ != nullptr; }
  // One line of the script.
  void run(const std::string& line);

 private:
  void readLines();

  PadDevices& devices_;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::unique_ptr<VirtualPad> pad_;
  std::string pending_;
};

}  // namespace zolga::desktop
