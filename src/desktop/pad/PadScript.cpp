// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/PadScript.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

namespace zolga::desktop {

PadScript::PadScript(const QString& fifo, PadDevices& devices) : devices_(devices) {
  // Read and write: the program is a writer itself, so the FIFO never stands at its end
  // (which would wake the notifier without end) between the script's writers.
  fd_ = ::open(fifo.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readLines(); });
}

PadScript::~PadScript() {
  notifier_.reset();
  pad_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void PadScript::readLines() {
  char buffer[512];
  ssize_t n;
  while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) pending_.append(buffer, static_cast<std::size_t>(n));
  std::size_t end;
  while ((end = pending_.find('\n')) != std::string::npos) {
    const std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    run(line);
  }
}

void PadScript::run(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word == "attach") {
    std::string family;
    in >> family;
    pad_ = std::make_unique<VirtualPad>(family == "playstation" ? InputDevice::PlayStation
                                        : family == "nintendo"  ? InputDevice::Nintendo
                                                                : InputDevice::Xbox);
    devices_.poll();
  } else if (word == "detach") {
    pad_.reset();
    devices_.poll();
  } else if (pad_ && word == "tap") {
    int b = -1;
    if (!(in >> b) || b < 0 || b >= kPadButtons) return;
    // Each state read on its own, as a finger's press and release are.
    pad_->hold(static_cast<PadButton>(b), true);
    devices_.poll();
    pad_->hold(static_cast<PadButton>(b), false);
    devices_.poll();
  } else if (pad_ && word == "stick") {
    int x = 0, y = 0;
    if (!(in >> x >> y)) return;
    pad_->stick(x, y);
    devices_.poll();
    pad_->stick(0, 0);
    devices_.poll();
  }
}

}  // namespace zolga::desktop
