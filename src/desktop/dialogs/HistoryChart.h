// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the war as a chart: one line per force, in its map colour, for the
// figure picked in the box above it (countries held, soldiers, gold or food), month by
// month from the first month the history holds.
#include <QWidget>
#include <cstddef>

#include "text/Translate.h"

class QChart;
class QChartView;
class QComboBox;
class QLineSeries;
class QValueAxis;

namespace zolga {
class History;
struct GameState;
}  // namespace zolga

namespace zolga::desktop {

enum class HistoryFigure { Countries, Soldiers, Gold, Food };
inline constexpr int kHistoryFigures = 4;
// TRANSLATORS: the figures the standings' chart (F3) can show.
inline constexpr const char* kHistoryFigureNames[kHistoryFigures] = {N_("国の数"), N_("兵士"), N_("金"), N_("食糧")};
inline constexpr const char* kHistoryAxis = N_("年");

class HistoryChart : public QWidget {
 public:
  HistoryChart(const History& history, const GameState& s, QWidget* parent);

  // Redraws the lines when the history has a month more (or is another game's).
  void follow();
  bool behind() const;
  void show(HistoryFigure f);
  HistoryFigure shown() const;
  void setZoom(int zoom);

  QComboBox& figureBox() { return *box_; }
  QChart& chart() { return *chart_; }
  // The line of force f.
  const QLineSeries& line(int force) const { return *lines_[static_cast<std::size_t>(force)]; }

 private:
  void redraw();

  const History& history_;
  const GameState& s_;
  QComboBox* box_;
  QChartView* view_;
  QChart* chart_;
  QLineSeries* lines_[4]{};
  QValueAxis* x_;
  QValueAxis* y_;
  std::size_t drawnMonths_ = 0;
  int drawnFirstYear_ = -1, drawnFirstMonth_ = -1;
};

// A month's place on the chart's time axis: its year, and the month as a twelfth.
double ChartTime(int year, int month);

}  // namespace zolga::desktop
