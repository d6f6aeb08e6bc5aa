// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

#include <unistd.h>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "text/Format.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// The platforms that open a window system's display.
bool NeedsDisplay(std::string_view platform) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  return name == "xcb" || name.rfind("wayland", 0) == 0;
}

// A message held back; the context's strings are literals, or a category's name, that
// live as long as the program.
struct Held {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<Held>* held = nullptr;

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previous != nullptr) {
    previous(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held->push_back(Held{type, context.file, context.line, context.function, context.category, text});
    return;
  }
  const char* display = std::getenv("DISPLAY");
  if (!Set(display)) display = std::getenv("WAYLAND_DISPLAY");
  std::string named = Set(display) ? display : "?";
  // The platform asked for may be the fault, not the display.
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); Set(platform))
    named += std::string(" (QT_QPA_PLATFORM=") + platform + ")";
  // TRANSLATORS: %1$s names the display, as DISPLAY or WAYLAND_DISPLAY gives it (":0"),
  // perhaps followed by the platform asked for.
  const std::string line = Format(Tr("zolga: cannot open the display %1$s\n"), {named});
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  ::_exit(1);
}

}  // namespace

std::optional<std::string> MissingDisplay(const text::EnvReader& env) {
  if (const char* platform = env("QT_QPA_PLATFORM"); Set(platform)) {
    // A list is tried in turn: any one that needs no display will do.
    std::string_view rest = platform;
    for (;;) {
      const std::size_t end = rest.find(';');
      const std::string_view name = rest.substr(0, end);
      if (!name.empty() && !NeedsDisplay(name)) return std::nullopt;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  if (Set(env("DISPLAY")) || Set(env("WAYLAND_DISPLAY"))) return std::nullopt;
  return std::string(Tr("zolga: no display to open (DISPLAY and WAYLAND_DISPLAY are unset)\n"));
}

DisplayOpening::DisplayOpening() {
  held = new std::vector<Held>;
  previous = qInstallMessageHandler(WhileOpening);
}

DisplayOpening::~DisplayOpening() {
  qInstallMessageHandler(previous);
  for (const Held& m : *held) Pass(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  delete held;
  held = nullptr;
}

}  // namespace zolga::desktop
