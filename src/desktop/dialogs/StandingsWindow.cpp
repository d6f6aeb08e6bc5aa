// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StandingsWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Game.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsModel.h"
#include "drawing/Fonts.h"
#include "drawing/WindowTitles.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
constexpr int kCatchUpMs = 250;
// The share of the screen's height the window may take, the rest for the window's frame.
constexpr int kScreenShare = 92;

// A table's whole size: every column and every row, its heading and its frame.
QSize WholeTable(const QTableView& t) {
  return QSize(t.horizontalHeader()->length(),
               t.horizontalHeader()->sizeHint().height() + t.verticalHeader()->length()) +
         QSize(2 * t.frameWidth(), 2 * t.frameWidth());
}
}  // namespace

StandingsWindow::StandingsWindow(const Game& g, QWidget* parent) : QWidget(parent, Qt::Tool) {
  later_.setSingleShot(true);
  later_.setInterval(kCatchUpMs);
  connect(&later_, &QTimer::timeout, this, [this] { sync(); });
  setWindowTitle(SideWindowTitle(kStandingsTitle));
  layout_.setFont(this, GothicFont(kWindowFontPx));
  // The game keeps the keyboard while the standings are shown beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  countryRows_ = new StandingsModel(g.s, StandingsModel::Rows::Countries, this);
  forceRows_ = new StandingsModel(g.s, StandingsModel::Rows::Forces, this);
  auto* table = new QWidget(this);
  auto* tableLayout = new QVBoxLayout(table);
  countries_ = MakeTable(countryRows_);
  forces_ = MakeTable(forceRows_);
  tableLayout->addWidget(countries_, 1);
  // The totals are five short columns: as wide as they are, not the countries' width.
  tableLayout->addWidget(forces_, 0, Qt::AlignLeft);
  chart_ = new HistoryChart(g.history, g.s, this);

  pages_ = new QTabWidget(this);
  pages_->addTab(table, QString::fromUtf8(Tr(kStandingsTablePage)));
  pages_->addTab(chart_, QString::fromUtf8(Tr(kStandingsHistoryPage)));
  auto* close = new QPushButton(QString::fromUtf8(Tr(kStandingsClose)), this);
  close->setAutoDefault(false);
  // The game keeps the keyboard: a click closes the window, Esc and F3 too.
  close->setFocusPolicy(Qt::NoFocus);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  close_ = close;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_, 1);
  layout->addWidget(close, 0, Qt::AlignRight);

  // A force has no king, no percentages and no truce of its own.
  for (StandingsColumn c : {StandingsColumn::King, StandingsColumn::Development, StandingsColumn::PublicOrder,
                            StandingsColumn::Training, StandingsColumn::Truce})
    forces_->setColumnHidden(static_cast<int>(c), true);
  layout_.follow([this](int zoom) {
    chart_->setZoom(zoom);
    fitWindow();
  });
}

void StandingsWindow::fitWindow() {
  // The columns are measured in the type and style they will be shown in.
  ensurePolished();
  fitTables();
  // As large as the whole table with the window round it: all twenty rows, every column,
  // and room for a scroll bar should the screen be too low for them.
  QSize table = WholeTable(*countries_);
  table.rwidth() += countries_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, countries_);
  // Every layout between the table and the window measures it anew.
  const auto remeasure = [this] {
    for (QWidget* w = countries_->parentWidget(); w != nullptr; w = w == this ? nullptr : w->parentWidget()) {
      w->updateGeometry();
      if (w->layout() != nullptr) w->layout()->invalidate();
    }
  };
  countries_->setFixedSize(table);
  remeasure();
  const QSize whole = sizeHint();
  // Then free again to shrink, should the screen be too low.
  countries_->setMinimumSize(0, 0);
  countries_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  remeasure();
  int high = whole.height();
  int wide = whole.width();
  if (const QScreen* s = screen(); s != nullptr) {
    high = std::min(high, s->availableGeometry().height() * kScreenShare / 100);
    wide = std::min(wide, s->availableGeometry().width());
  }
  // Where every column fits, no scroll bar across: else the two bars can keep each other.
  countries_->setHorizontalScrollBarPolicy(wide == whole.width() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  resize(wide, high);
}

void StandingsWindow::fitTables() {
  for (QTableView* t : {countries_, forces_}) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
  }
  // The totals show all four forces and their columns without a scroll bar.
  forces_->setFixedSize(WholeTable(*forces_));
}

QTableView* StandingsWindow::MakeTable(StandingsModel* model) {
  auto* sorted = new QSortFilterProxyModel(this);
  sorted->setSourceModel(model);
  sorted->setSortRole(kSortRole);
  auto* view = new QTableView(this);
  view->setModel(sorted);
  view->setSortingEnabled(true);
  // In the model's own order (countries by number, forces by theirs) until a heading is clicked.
  view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  sorted->sort(-1);
  view->verticalHeader()->hide();
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(true);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  return view;
}

void StandingsWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

bool StandingsWindow::behind() const { return countryRows_->behind() || forceRows_->behind() || chart_->behind(); }

void StandingsWindow::follow() {
  // Nothing to catch up while the game waits: no timer, no redrawing.
  if (isVisible() && !later_.isActive() && behind()) later_.start();
}

void StandingsWindow::sync() {
  later_.stop();
  const bool figures = countryRows_->behind() || forceRows_->behind();
  countryRows_->follow();
  forceRows_->follow();
  chart_->follow();
  // Names and figures grow as the game goes on: every column shows its widest whole.
  if (figures) fitTables();
}

void StandingsWindow::toggle() {
  if (isVisible()) {
    close();
    return;
  }
  sync();
  fitWindow();
  // Beside the game where the screen has room: right, left, below or above; else over it.
  if (const QWidget* game = parentWidget(); game != nullptr && game->screen() != nullptr) {
    const QRect g = game->frameGeometry();
    const QRect area = game->screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    QPoint at = g.center() - QPoint(size.width() / 2, size.height() / 2);
    for (const QPoint beside : {QPoint(g.right() + 1, g.top()), QPoint(g.left() - size.width(), g.top()),
                                QPoint(g.left(), g.bottom() + 1), QPoint(g.left(), g.top() - size.height())}) {
      if (area.contains(QRect(beside, size))) {
        at = beside;
        break;
      }
    }
    move(at);
  }
  show();
  raise();
}

void StandingsWindow::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Escape || e->key() == Qt::Key_F3) && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace zolga::desktop
