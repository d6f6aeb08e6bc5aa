// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HistoryChart.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "base/History.h"
#include "chart/ChartSurface.h"
#include "drawing/Fonts.h"
#include "drawing/ZoomLayout.h"
#include "model/GameState.h"
#include "model/Names.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// Each force's line its own dashes and point marker, besides its colour, so that the
// lines are told apart in any colour vision and in greyscale.
struct LineLook {
  Qt::PenStyle style;
  ChartMarker marker;
};
constexpr std::array<LineLook, kForces> kForceLines = {{
    {Qt::SolidLine, ChartMarker::Circle},
    {Qt::DashLine, ChartMarker::Square},
    {Qt::DotLine, ChartMarker::Triangle},
    {Qt::DashDotLine, ChartMarker::Diamond},
}};

double Figure(const ForceTotals& t, HistoryFigure f) {
  switch (f) {
    case HistoryFigure::Countries: return t.countries;
    case HistoryFigure::Soldiers: return static_cast<double>(t.soldiers);
    case HistoryFigure::Gold: return static_cast<double>(t.gold);
    case HistoryFigure::Food: return static_cast<double>(t.food);
  }
  return 0;
}

// Where the drawing module is: named by ZOLGA_CHART_MODULE (the tests' build), else
// beside the program (the build's game folder), else in the package's private folder.
QStringList ModulePlaces() {
  QStringList places;
  if (const QString named = qEnvironmentVariable("ZOLGA_CHART_MODULE"); !named.isEmpty()) places << named;
  const QDir program(QCoreApplication::applicationDirPath());
  places << program.filePath(QStringLiteral(ZOLGA_CHART_FILE))
         << program.filePath(QStringLiteral(ZOLGA_CHART_INSTALLED));
  return places;
}
}  // namespace

// Dividing by 12.0 keeps the fraction: month 3 of 1560 lies at 1560.25, and month 12 falls on
// 1561.0.
double ChartTime(int year, int month) { return year + month / 12.0; }

HistoryChart::HistoryChart(const History& history, const GameState& s, QWidget* parent)
    : QWidget(parent), history_(history), s_(s) {
  box_ = new QComboBox(this);
  for (const char* name : kHistoryFigureNames) box_->addItem(QString::fromUtf8(Tr(name)));
  missing_ = new QLabel(QString::fromUtf8(Tr(kChartMissing)), this);
  missing_->setAlignment(Qt::AlignCenter);
  missing_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box_, 0, Qt::AlignLeft);
  layout->addWidget(missing_, 1);
  connect(box_, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
}

bool HistoryChart::load() {
  if (tried_) return surface_ != nullptr;
  tried_ = true;
  for (const QString& place : ModulePlaces()) {
    // Kept loaded for the rest of the run: the surface's code lives in it.
    auto* module = new QLibrary(place, this);
    const auto make = reinterpret_cast<MakeChartSurface>(module->resolve(kMakeChartSurface));
    if (make == nullptr) {
      delete module;
      continue;
    }
    surface_ = make(this);
    static_cast<QVBoxLayout*>(layout())->addWidget(surface_, 1);
    setZoom(zoom_);
    return true;
  }
  missing_->show();
  return false;
}

void HistoryChart::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!tried_ && load()) redraw();
}

HistoryFigure HistoryChart::shown() const { return static_cast<HistoryFigure>(std::max(0, box_->currentIndex())); }

// The box's signal does the redrawing; picking the figure already shown changes nothing.
void HistoryChart::show(HistoryFigure f) { box_->setCurrentIndex(static_cast<int>(f)); }

bool HistoryChart::behind() const {
  // Nothing to catch up before the chart has been drawn once.
  if (surface_ == nullptr) return false;
  const auto& months = history_.months();
  return months.size() != drawnMonths_ ||
         (!months.empty() && (months.front().year != drawnFirstYear_ || months.front().month != drawnFirstMonth_));
}

void HistoryChart::follow() {
  if (behind()) redraw();
}

QList<QPointF> HistoryChart::points(int force) const { return surface_ ? surface_->points(force) : QList<QPointF>(); }

Qt::PenStyle HistoryChart::penStyle(int force) const { return surface_ ? surface_->penStyle(force) : Qt::NoPen; }

QImage HistoryChart::marker(int force) const { return surface_ ? surface_->marker(force) : QImage(); }

QGraphicsScene* HistoryChart::scene() const { return surface_ ? surface_->scene() : nullptr; }

void HistoryChart::redraw() {
  if (surface_ == nullptr) return;
  const auto& months = history_.months();
  const HistoryFigure f = shown();
  ChartPicture p;
  double top = 1;
  for (int force = 0; force < kForces; ++force) {
    ChartLine& line = p.lines[static_cast<std::size_t>(force)];
    line.points.reserve(static_cast<qsizetype>(months.size()));
    for (const HistoryMonth& m : months) {
      const double v = Figure(m.forces[static_cast<std::size_t>(force)], f);
      top = std::max(top, v);
      line.points.append(QPointF(ChartTime(m.year, m.month), v));
    }
    // The names follow the game: a force's leader is the hero of its number.
    line.name = QString::fromUtf8(HeroName(s_, force + 1));
    line.colour = QColor::fromRgb(forceColour(force));
    line.style = kForceLines[static_cast<std::size_t>(force)].style;
    line.marker = kForceLines[static_cast<std::size_t>(force)].marker;
  }
  const double first = months.empty() ? ChartTime(s_.year, s_.month) : ChartTime(months.front().year, months.front().month);
  const double last = months.empty() ? first : ChartTime(months.back().year, months.back().month);
  // At least a year wide, so that a new game's first month is not a point in nowhere, and
  // half a month more at each end, so that the first and last months' marks stand whole
  // off the axes.
  constexpr double kHalfMonth = 1.0 / 24;
  p.xFirst = first - kHalfMonth;
  p.xEnd = std::max(last, first + 1.0) + kHalfMonth;
  xRange_ = {p.xFirst, p.xEnd};
  p.xTickAnchor = std::floor(first);
  p.xTickInterval = std::max(1.0, std::ceil((std::max(last, first + 1.0) - first) / 8));
  p.yTop = f == HistoryFigure::Countries ? kCountries : top * 1.05;
  p.title = box_->currentText();
  p.xTitle = QString::fromUtf8(Tr(kHistoryAxis));
  surface_->draw(p);
  drawnMonths_ = months.size();
  drawnFirstYear_ = months.empty() ? -1 : months.front().year;
  drawnFirstMonth_ = months.empty() ? -1 : months.front().month;
}

void HistoryChart::setZoom(int zoom) {
  zoom_ = zoom;
  if (surface_ == nullptr) return;
  surface_->setTypes(Zoomed(GothicFont(kWindowFontPx), zoom), Zoomed(GothicFont(kWindowFontPx * 3 / 4), zoom),
                     2 * zoom);
}

}  // namespace zolga::desktop
