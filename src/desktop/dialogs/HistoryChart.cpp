// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HistoryChart.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/History.h"
#include "drawing/Fonts.h"
#include "drawing/ZoomLayout.h"
#include "model/GameState.h"
#include "model/Names.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
double Figure(const ForceTotals& t, HistoryFigure f) {
  switch (f) {
    case HistoryFigure::Countries: return t.countries;
    case HistoryFigure::Soldiers: return static_cast<double>(t.soldiers);
    case HistoryFigure::Gold: return static_cast<double>(t.gold);
    case HistoryFigure::Food: return static_cast<double>(t.food);
  }
  return 0;
}
}  // namespace

double ChartTime(int year, int month) { return year + month / 12.0; }

HistoryChart::HistoryChart(const History& history, const GameState& s, QWidget* parent)
    : QWidget(parent), history_(history), s_(s) {
  box_ = new QComboBox(this);
  for (const char* name : kHistoryFigureNames) box_->addItem(QString::fromUtf8(Tr(name)));
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  x_ = new QValueAxis(chart_);
  y_ = new QValueAxis(chart_);
  // Whole numbers printed from the double itself: gold and food run to 12 digits, past
  // what an int's %d holds.
  x_->setLabelFormat(QStringLiteral("%.0f"));
  y_->setLabelFormat(QStringLiteral("%.0f"));
  x_->setTitleText(QString::fromUtf8(Tr(kHistoryAxis)));
  chart_->addAxis(x_, Qt::AlignBottom);
  chart_->addAxis(y_, Qt::AlignLeft);
  for (int f = 0; f < kForces; ++f) {
    auto* line = new QLineSeries(chart_);
    line->setName(QString::fromUtf8(HeroName(s_, f + 1)));
    QPen pen(QColor::fromRgb(forceColour(f)));
    pen.setWidth(2);
    line->setPen(pen);
    chart_->addSeries(line);
    line->attachAxis(x_);
    line->attachAxis(y_);
    lines_[f] = line;
  }
  chart_->legend()->setAlignment(Qt::AlignBottom);
  view_ = new QChartView(chart_, this);
  view_->setRenderHint(QPainter::Antialiasing);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box_, 0, Qt::AlignLeft);
  layout->addWidget(view_, 1);
  connect(box_, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  redraw();
}

HistoryFigure HistoryChart::shown() const { return static_cast<HistoryFigure>(std::max(0, box_->currentIndex())); }

void HistoryChart::show(HistoryFigure f) { box_->setCurrentIndex(static_cast<int>(f)); }

bool HistoryChart::behind() const {
  const auto& months = history_.months();
  return months.size() != drawnMonths_ ||
         (!months.empty() && (months.front().year != drawnFirstYear_ || months.front().month != drawnFirstMonth_));
}

void HistoryChart::follow() {
  if (behind()) redraw();
}

void HistoryChart::redraw() {
  const auto& months = history_.months();
  const HistoryFigure f = shown();
  double top = 1;
  for (int force = 0; force < kForces; ++force) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(months.size()));
    for (const HistoryMonth& m : months) {
      const double v = Figure(m.forces[static_cast<std::size_t>(force)], f);
      top = std::max(top, v);
      points.append(QPointF(ChartTime(m.year, m.month), v));
    }
    lines_[force]->replace(points);
    // The names follow the game: a force's leader is the hero of its number.
    lines_[force]->setName(QString::fromUtf8(HeroName(s_, force + 1)));
  }
  const double first = months.empty() ? ChartTime(s_.year, s_.month) : ChartTime(months.front().year, months.front().month);
  const double last = months.empty() ? first : ChartTime(months.back().year, months.back().month);
  // At least a year wide, so that a new game's first month is not a point in nowhere.
  const double end = std::max(last, first + 1.0);
  x_->setRange(first, end);
  // A tick on the new year, every year or every few years: the labels are whole years.
  x_->setTickType(QValueAxis::TicksDynamic);
  x_->setTickAnchor(std::floor(first));
  x_->setTickInterval(std::max(1.0, std::ceil((end - first) / 8)));
  y_->setRange(0, f == HistoryFigure::Countries ? kCountries : top * 1.05);
  y_->applyNiceNumbers();
  chart_->setTitle(box_->currentText());
  drawnMonths_ = months.size();
  drawnFirstYear_ = months.empty() ? -1 : months.front().year;
  drawnFirstMonth_ = months.empty() ? -1 : months.front().month;
}

void HistoryChart::setZoom(int zoom) {
  const QFont type = Zoomed(GothicFont(kWindowFontPx), zoom);
  const QFont small = Zoomed(GothicFont(kWindowFontPx * 3 / 4), zoom);
  chart_->setTitleFont(type);
  chart_->legend()->setFont(type);
  for (QValueAxis* a : {x_, y_}) {
    a->setLabelsFont(small);
    a->setTitleFont(small);
  }
  for (QLineSeries* l : lines_) {
    QPen pen = l->pen();
    pen.setWidth(2 * zoom);
    l->setPen(pen);
  }
}

}  // namespace zolga::desktop
