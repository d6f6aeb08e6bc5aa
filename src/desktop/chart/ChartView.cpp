// SPDX-License-Identifier: GPL-3.0-or-later
// The module: the chart surface drawn with Qt Charts.
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>

#include "chart/ChartSurface.h"

namespace zolga::desktop {

namespace {
// The marker's picture: the shape filled in the line's colour, edged in black so that a
// light colour still shows on the chart's white.
QImage MarkerImage(ChartMarker shape, const QColor& colour, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(colour);
  const QRectF r(0.5, 0.5, size - 1.0, size - 1.0);
  const QPointF c = r.center();
  switch (shape) {
    case ChartMarker::Circle: p.drawEllipse(r); break;
    case ChartMarker::Square: p.drawRect(r.adjusted(1, 1, -1, -1)); break;
    case ChartMarker::Triangle:
      p.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), r.bottomRight(), r.bottomLeft()}));
      break;
    case ChartMarker::Diamond:
      p.drawPolygon(QPolygonF({QPointF(c.x(), r.top()), QPointF(r.right(), c.y()), QPointF(c.x(), r.bottom()),
                               QPointF(r.left(), c.y())}));
      break;
  }
  return image;
}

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
    // The legend shows each line's own dashes, not a square of its colour alone.
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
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
      pen.setStyle(l.style);
      lines_[i]->setPen(pen);
      looks_[i] = l;
      lines_[i]->setLightMarker(MarkerImage(l.marker, l.colour, markerSize()));
      lines_[i]->setMarkerSize(markerSize());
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
    for (int i = 0; i < kChartLines; ++i) {
      QPen pen = lines_[i]->pen();
      pen.setWidth(lineWidth);
      lines_[i]->setPen(pen);
      // The markers grow with the lines.
      lines_[i]->setLightMarker(MarkerImage(looks_[i].marker, looks_[i].colour, markerSize()));
      lines_[i]->setMarkerSize(markerSize());
    }
  }

  QList<QPointF> points(int line) const override { return lines_[line]->points(); }
  Qt::PenStyle penStyle(int line) const override { return lines_[line]->pen().style(); }
  QImage marker(int line) const override { return lines_[line]->lightMarker(); }
  QGraphicsScene* scene() const override { return chart_->scene(); }

 private:
  QChartView* view_;
  QChart* chart_;
  QValueAxis* x_;
  QValueAxis* y_;
  QLineSeries* lines_[kChartLines]{};
  ChartLine looks_[kChartLines];
  int lineWidth_ = 2;

  int markerSize() const { return lineWidth_ * 3 + 2; }
};
}  // namespace

}  // namespace zolga::desktop

extern "C" Q_DECL_EXPORT zolga::desktop::ChartSurface* zolga_make_chart_surface(QWidget* parent) {
  return new zolga::desktop::ChartView(parent);
}
