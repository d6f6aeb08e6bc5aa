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
constexpr int kWidth = 620;
constexpr int kHeight = 600;
constexpr int kCatchUpMs = 250;
// Room beside the countries' table for the margins, the frame and the scroll bar.
constexpr int kTableSlack = 100;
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
  tableLayout->addWidget(forces_, 0);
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
  // Four short columns: none is stretched across the window.
  forces_->horizontalHeader()->setStretchLastSection(false);
  layout_.follow([this](int zoom) {
    chart_->setZoom(zoom);
    fitWindow();
  });
}

void StandingsWindow::fitWindow() {
  fitTables();
  const int zoom = layout_.zoom();
  // The whole width of the table, all twenty rows where the screen has the height.
  const int wide = std::max(kWidth * zoom, countries_->horizontalHeader()->length() + kTableSlack * zoom);
  int high = kHeight * zoom;
  if (const QScreen* s = screen(); s != nullptr) high = std::min(high, s->availableGeometry().height() * 9 / 10);
  resize(wide, high);
}

void StandingsWindow::fitTables() {
  for (QTableView* t : {countries_, forces_}) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
  }
  // The totals show all four forces without a scroll bar.
  const int rowsHeight = forces_->verticalHeader()->length() + forces_->horizontalHeader()->height();
  forces_->setFixedHeight(rowsHeight + 2 * forces_->frameWidth());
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
  view->horizontalHeader()->setStretchLastSection(true);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  return view;
}

void StandingsWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

void StandingsWindow::follow() {
  if (isVisible() && !later_.isActive()) later_.start();
}

void StandingsWindow::sync() {
  later_.stop();
  countryRows_->follow();
  forceRows_->follow();
  chart_->follow();
  // Names and figures grow as the game goes on: every column shows its widest whole.
  fitTables();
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
