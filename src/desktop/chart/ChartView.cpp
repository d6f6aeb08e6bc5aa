// SPDX-License-Identifier: GPL-3.0-or-later
// The module: the chart surface drawn with Qt Charts.
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "chart/ChartSurface.h"

namespace zolga::desktop {

namespace {
class ChartView final : public ChartSurface {
 public:
  explicit ChartView(QWidget* parent) : ChartSurface(parent) {
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    x_ = new QValueAxis(chart_);
    y_ = new QValueAxis(chart_);
    // Whole numbers printed from the double itself: gold and food run past what an
    // int's %d holds.
    x_->setLabelFormat(QStringLiteral("%.0f"));
    y_->setLabelFormat(QStringLiteral("%.0f"));
    // A tick on the new year, every year or every few years: the labels are whole years.
    x_->setTickType(QValueAxis::TicksDynamic);
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    for (QLineSeries*& line : lines_) {
      line = new QLineSeries(chart_);
      chart_->addSeries(line);
      line->attachAxis(x_);
      line->attachAxis(y_);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
  }

  void draw(const ChartPicture& p) override {
    for (int i = 0; i < kChartLines; ++i) {
      const ChartLine& l = p.lines[static_cast<std::size_t>(i)];
      lines_[i]->replace(l.points);
      lines_[i]->setName(l.name);
      QPen pen(l.colour);
      pen.setWidth(lineWidth_);
      lines_[i]->setPen(pen);
    }
    x_->setTitleText(p.xTitle);
    x_->setRange(p.xFirst, p.xEnd);
    x_->setTickAnchor(p.xTickAnchor);
    x_->setTickInterval(p.xTickInterval);
    y_->setRange(0, p.yTop);
    y_->applyNiceNumbers();
    chart_->setTitle(p.title);
  }

  void setTypes(const QFont& type, const QFont& small, int lineWidth) override {
    chart_->setTitleFont(type);
    chart_->legend()->setFont(type);
    for (QValueAxis* a : {x_, y_}) {
      a->setLabelsFont(small);
      a->setTitleFont(small);
    }
    lineWidth_ = lineWidth;
    for (QLineSeries* l : lines_) {
      QPen pen = l->pen();
      pen.setWidth(lineWidth);
      l->setPen(pen);
    }
  }

  QList<QPointF> points(int line) const override { return lines_[line]->points(); }
  QGraphicsScene* scene() const override { return chart_->scene(); }

 private:
  QChartView* view_;
  QChart* chart_;
  QValueAxis* x_;
  QValueAxis* y_;
  QLineSeries* lines_[kChartLines]{};
  int lineWidth_ = 2;
};
}  // namespace

}  // namespace zolga::desktop

extern "C" Q_DECL_EXPORT zolga::desktop::ChartSurface* zolga_make_chart_surface(QWidget* parent) {
  return new zolga::desktop::ChartView(parent);
}
