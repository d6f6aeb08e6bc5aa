// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings folder of the test's own, empty at its start, in place before the game
// reads it: as on a first start.
#include <QString>
#include <QTemporaryDir>

namespace zolga::test {

struct FreshSettings {
  QTemporaryDir dir;
  FreshSettings() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
  QString path() const { return dir.path() + QStringLiteral("/zolga/zolga.conf"); }
};

}  // namespace zolga::test
