// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EndSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace zolga::desktop {

namespace {
constexpr int kCaught[] = {SIGTERM, SIGHUP};

// The pipe's ends; the write end is all the handler touches.
int gPipe[2] = {-1, -1};

// The signals end the program as they would have without us.
void Default() {
  struct sigaction action{};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int number : kCaught) ::sigaction(number, &action, nullptr);
}

extern "C" void Tell(int number) {
  // Only what is safe in a handler: a write that never blocks, errno kept for the code
  // the signal interrupted. A full pipe already holds a signal to read.
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &byte, 1);
  errno = saved;
}
}  // namespace

EndSignals::EndSignals(std::function<void()> ending) : ending_(std::move(ending)) {
  if (gPipe[0] >= 0 || ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { arrived(); });
  struct sigaction action{};
  action.sa_handler = Tell;
  sigemptyset(&action.sa_mask);
  // A read or a wait the signal interrupts goes on as if nothing had happened.
  action.sa_flags = SA_RESTART;
  for (const int number : kCaught) ::sigaction(number, &action, nullptr);
}

EndSignals::~EndSignals() {
  if (!notifier_) return;
  Default();
  notifier_.reset();
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

void EndSignals::arrived() {
  char bytes[16];
  while (::read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
  if (told_) return;
  told_ = true;
  // A second signal, should the autosave hang, ends the program at once.
  Default();
  ending_();
}

}  // namespace zolga::desktop
