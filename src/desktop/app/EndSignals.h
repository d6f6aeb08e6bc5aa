// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) told to the event loop
// instead of ending the program where it stands: the handler only writes the signal's
// number into a pipe, and the loop reads it when it next comes round.
#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zolga::desktop {

class EndSignals : public QObject {
 public:
  // `ending` runs in the event loop, once for the first of the signals that comes; a
  // second one ends the program where it stands. One object at a time catches them.
  // Should the pipe not be made, the signals end the program as before.
  explicit EndSignals(std::function<void()> ending);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  bool catching() const { return notifier_ != nullptr; }

 private:
  void arrived();

  std::function<void()> ending_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool told_ = false;
};

}  // namespace zolga::desktop
