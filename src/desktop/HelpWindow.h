#pragma once
// The small window F1 opens: every control of the game, one line each. It lets the
// game go on behind it and closes with its button, Escape or its close box.
#include <QDialog>
#include <vector>

#include "desktop/ZoomLayout.h"

class QLabel;

namespace zolga::desktop {

struct HelpLine {
  const char* keys;
  const char* does;
};
// The lines the window shows, in order.
const std::vector<HelpLine>& HelpLines();
inline constexpr const char* kHelpTitle = "ゾルガの操作";
inline constexpr const char* kHelpClose = "閉じる";

class HelpWindow : public QDialog {
 public:
  HelpWindow(int zoom, QWidget* parent);
  void setZoom(int zoom);
  // The labels of the lines, keys and meaning in turn, and the close button.
  const std::vector<QLabel*>& labels() const { return labels_; }
  QWidget& closeButton() { return *close_; }

 private:
  ZoomLayout layout_{*this};
  std::vector<QLabel*> labels_;
  QWidget* close_;
};

}  // namespace zolga::desktop
