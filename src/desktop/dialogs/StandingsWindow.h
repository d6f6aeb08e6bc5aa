// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F3: the standings in a window of its own. One page lists the twenty countries and the
// four forces' totals, each table sortable by any column; the other draws the history
// of the war. It reads the game and follows it while shown; closing it changes nothing.
#include <QTimer>
#include <QWidget>

#include "drawing/ZoomLayout.h"
#include "text/Translate.h"

class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace zolga {
struct Game;
}

namespace zolga::desktop {

class HistoryChart;
class StandingsModel;

inline constexpr const char* kStandingsTitle = N_("戦況");
inline constexpr const char* kStandingsTablePage = N_("国の一覧");
inline constexpr const char* kStandingsHistoryPage = N_("戦況の推移");
inline constexpr const char* kStandingsClose = N_("閉じる");

class StandingsWindow : public QWidget {
 public:
  StandingsWindow(const Game& g, QWidget* parent);

  // F3: shows the window beside the game; closes it when shown.
  void toggle();
  void setZoom(int zoom);
  // After every game event: while the window is shown it catches up a moment later, so
  // that fast computer play redraws it a few times a second at most.
  void follow();
  // Brings the tables and the chart in line with the game at once.
  void sync();
  bool catchingUp() const { return later_.isActive(); }

  QTabWidget& pages() { return *pages_; }
  QTableView& countries() { return *countries_; }
  QTableView& forces() { return *forces_; }
  HistoryChart& chart() { return *chart_; }
  QWidget& closeButton() { return *close_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool behind() const;
  QTableView* MakeTable(StandingsModel* model);
  void fitTables();
  void fitWindow();

  ZoomLayout layout_{*this};
  StandingsModel* countryRows_;
  StandingsModel* forceRows_;
  QTabWidget* pages_;
  QTableView* countries_;
  QTableView* forces_;
  HistoryChart* chart_;
  QWidget* close_;
  QTimer later_;
};

}  // namespace zolga::desktop
