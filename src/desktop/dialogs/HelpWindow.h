// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small window F1 opens: every control of the game, one line each. It lets the
// game go on behind it and closes with its button, Escape or its close box.
#include <QDialog>
#include <functional>
#include <vector>

#include "drawing/ZoomLayout.h"
#include "text/Translate.h"

class QLabel;

namespace zolga::desktop {

struct HelpLine {
  const char* keys;
  const char* does;
};
// The lines the window shows, in order: message ids, translated where they are shown.
const std::vector<HelpLine>& HelpLines();
inline constexpr const char* kHelpTitle = N_("操作");
inline constexpr const char* kHelpClose = N_("閉じる");
inline constexpr const char* kHelpChronicle = N_("これまでの出来事（F2）");

class HelpWindow : public QDialog {
 public:
  // `openChronicle` runs for the button that opens the chronicle, as F2 does.
  HelpWindow(int zoom, std::function<void()> openChronicle, QWidget* parent);
  void setZoom(int zoom);
  // The labels of the lines, keys and meaning in turn, and the close button.
  const std::vector<QLabel*>& labels() const { return labels_; }
  QWidget& closeButton() { return *close_; }
  QWidget& chronicleButton() { return *chronicle_; }

 private:
  ZoomLayout layout_{*this};
  std::vector<QLabel*> labels_;
  QWidget* close_;
  QWidget* chronicle_;
};

}  // namespace zolga::desktop
