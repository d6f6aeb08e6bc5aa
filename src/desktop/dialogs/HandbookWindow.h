// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook F1 opens: its pages in Qt's Markdown with links between them, the contents
// beside them, and a search field (Ctrl+F). It opens at the page that fits what the game
// is doing, lies inside the game's window at every zoom, and closes with F1, Escape or
// its close box. Two buttons open the chronicle (F2) and the standings (F3).
#include <QDialog>
#include <functional>

#include "dialogs/HandbookPages.h"
#include "drawing/ZoomLayout.h"
#include "text/Translate.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zolga::desktop {

class HandbookBrowser;

inline constexpr const char* kHandbookTitle = N_("取扱説明書");
inline constexpr const char* kHandbookClose = N_("閉じる");
inline constexpr const char* kHandbookChronicle = N_("これまでの出来事（F2）");
inline constexpr const char* kHandbookFind = N_("検索（Ctrl+F）");
inline constexpr const char* kHandbookStandings = N_("戦況（F3）");

// The handbook's reading type at a zoom, in pixels: the desktop's own size (at least 12),
// growing by half of it at each step of the zoom.
int HandbookTypePx(int zoom);

class HandbookWindow : public QDialog {
 public:
  // `openChronicle` and `openStandings` run for the buttons that open the chronicle and
  // the standings, as F2 and F3 do.
  HandbookWindow(int zoom, HandbookPlace place, std::function<void()> openChronicle,
                 std::function<void()> openStandings, QWidget* parent);
  void setZoom(int zoom);
  void open(HandbookPlace place);
  // Keeps the whole window, its frame included, inside `outer` (global coordinates).
  void fitInside(const QRect& outer);
  // Finds the next place of `word`, on this page or the pages after it; false when none has it.
  bool findNext(const QString& word);

  // The page shown, as its stem ("battles").
  QString page() const;
  HandbookBrowser& browser() { return *browser_; }
  QListWidget& contents() { return *contents_; }
  QLineEdit& findField() { return *find_; }
  QPushButton& closeButton() { return *close_; }
  QPushButton& chronicleButton() { return *chronicle_; }
  QPushButton& standingsButton() { return *standings_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // The contents mark the page shown.
  void followPage(const QString& stem);
  void refit();
  void fitContents();

  ZoomLayout layout_{*this};
  HandbookBrowser* browser_;
  QListWidget* contents_;
  QLineEdit* find_;
  QPushButton* chronicle_;
  QPushButton* standings_;
  QPushButton* close_;
  HandbookPlace place_{"index"};  // where it opened: shown again once the page is laid out at its size
  QRect outer_;
  QSize margins_;  // the window system's frame, as last seen
};

}  // namespace zolga::desktop
