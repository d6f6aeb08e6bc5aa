// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/CloseRequests.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

namespace zolga::desktop {

namespace {
// Closes the window on a window manager's request that arrives while a modal dialog is up. The
// constructor looks up two X11 atoms and installs the native event filter only when it has both.
// The filter then matches client messages against them and queues the close.
std::uint32_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  // 0 is no valid atom, so the constructor can take it as failure.
  if (reply == nullptr) return 0;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}
}  // namespace

CloseRequests::CloseRequests(QWidget& window) : window_(&window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  protocols_ = Atom(x11->connection(), "WM_PROTOCOLS");
  deleteWindow_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
  if (protocols_ != 0 && deleteWindow_ != 0) qApp->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests() {
  if (qApp != nullptr) qApp->removeNativeEventFilter(this);
}

bool CloseRequests::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !window_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The masked top bit marks events sent by another client, as a window manager's are.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* m = static_cast<const xcb_client_message_event_t*>(message);
  if (m->format != 32 || m->type != protocols_ || m->data.data32[0] != deleteWindow_) return false;
  // Without a modal dialog, false leaves the request to Qt's own handling.
  if (m->window != window_->winId() || QApplication::activeModalWidget() == nullptr) return false;
  // Not from inside the X event's delivery: the close may ask in a loop of its own.
  QMetaObject::invokeMethod(
      window_.data(), [w = window_] { if (w) w->close(); }, Qt::QueuedConnection);
  // True stops Qt from handling the same message too.
  return true;
}

}  // namespace zolga::desktop
