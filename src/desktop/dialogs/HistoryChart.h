// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the war as a chart: one line per force, in its map colour, for the
// figure picked in the box above it (countries held, soldiers, gold or food), month by
// month from the first month the history holds.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <cstddef>
#include <utility>

#include "text/Translate.h"

class QComboBox;
class QGraphicsScene;
class QLabel;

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

class ChartSurface;

// The words shown where the chart's module could not be loaded.
inline constexpr const char* kChartMissing = N_("グラフを表示できません");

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
  // The lines drawn, once the chart has been shown (and its module loaded): the points
  // of force f, and the scene they are drawn in.
  QList<QPointF> points(int force) const;
  // The time axis's range as last drawn: from before the first month to after the last.
  std::pair<double, double> xRange() const { return xRange_; }
  // How force f's line is drawn: its dashes and its point marker's picture.
  Qt::PenStyle penStyle(int force) const;
  QImage marker(int force) const;
  QGraphicsScene* scene() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void redraw();
  // Loads the drawing module at the chart's first showing; false if it cannot be had.
  bool load();

  const History& history_;
  const GameState& s_;
  QComboBox* box_;
  QLabel* missing_;
  ChartSurface* surface_ = nullptr;
  bool tried_ = false;
  int zoom_ = 1;
  std::pair<double, double> xRange_{0, 1};
  std::size_t drawnMonths_ = 0;
  int drawnFirstYear_ = -1, drawnFirstMonth_ = -1;
};

// A month's place on the chart's time axis: its year, and the month as a twelfth.
double ChartTime(int year, int month);

}  // namespace zolga::desktop
