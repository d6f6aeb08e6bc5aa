// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history chart's drawing surface. It lives in a module of its own, the only part of
// the game that links Qt Charts (and through it Qt OpenGL): the standings load it when
// their chart is first shown, so a game that never looks at it never loads either. The
// module sees nothing of the game: it is handed the lines to draw.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>

class QGraphicsScene;

namespace zolga::desktop {

inline constexpr int kChartLines = 4;

// The shape drawn at each month of a line, so that the lines differ without colour.
enum class ChartMarker { Circle, Square, Triangle, Diamond };

struct ChartLine {
  QString name;
  QColor colour;
  Qt::PenStyle style = Qt::SolidLine;
  ChartMarker marker = ChartMarker::Circle;
  QList<QPointF> points;
};

// One picture of the chart: the lines, and the axes' ranges and ticks.
struct ChartPicture {
  QString title;
  QString xTitle;
  std::array<ChartLine, kChartLines> lines;
  double xFirst = 0, xEnd = 1, xTickAnchor = 0, xTickInterval = 1;
  double yTop = 1;
};

class ChartSurface : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void draw(const ChartPicture& picture) = 0;
  // The title's and the legend's type, the axes' smaller type, the lines' width.
  virtual void setTypes(const QFont& type, const QFont& small, int lineWidth) = 0;
  virtual QList<QPointF> points(int line) const = 0;
  // How line i is drawn: its pen's dashes, and the picture of its point marker.
  virtual Qt::PenStyle penStyle(int line) const = 0;
  virtual QImage marker(int line) const = 0;
  virtual QGraphicsScene* scene() const = 0;
};

// The module's one entry point, by this name.
using MakeChartSurface = ChartSurface* (*)(QWidget* parent);
inline constexpr const char* kMakeChartSurface = "zolga_make_chart_surface";

}  // namespace zolga::desktop
