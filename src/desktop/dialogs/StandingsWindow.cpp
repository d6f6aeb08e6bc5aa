#include "dialogs/StandingsWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "base/Game.h"
#include "dialogs/HistoryChart.h"
#include "dialogs/StandingsModel.h"
#include "drawing/Fonts.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
constexpr int kWidth = 620;
constexpr int kHeight = 470;
constexpr int kCatchUpMs = 250;
}  // namespace

StandingsWindow::StandingsWindow(const Game& g, QWidget* parent) : QWidget(parent, Qt::Tool) {
  later_.setSingleShot(true);
  later_.setInterval(kCatchUpMs);
  connect(&later_, &QTimer::timeout, this, [this] { sync(); });
  setWindowTitle(QString::fromUtf8(Tr(kStandingsTitle)));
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

  layout_.follow([this](int zoom) {
    resize(kWidth * zoom, kHeight * zoom);
    chart_->setZoom(zoom);
    for (QTableView* t : {countries_, forces_}) t->resizeColumnsToContents();
    // The totals show all four forces without a scroll bar.
    const int rowsHeight = forces_->verticalHeader()->length() + forces_->horizontalHeader()->height();
    forces_->setFixedHeight(rowsHeight + 2 * forces_->frameWidth());
  });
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
}

void StandingsWindow::toggle() {
  if (isVisible()) {
    close();
    return;
  }
  sync();
  // Beside the game where the screen has room, else over it.
  if (const QWidget* game = parentWidget(); game != nullptr && game->screen() != nullptr) {
    const QRect g = game->frameGeometry();
    const QRect area = game->screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    QPoint at(g.right() + 1, g.top());
    if (!area.contains(QRect(at, size))) at = QPoint(g.left() - size.width(), g.top());
    if (!area.contains(QRect(at, size))) at = g.center() - QPoint(size.width() / 2, size.height() / 2);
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
