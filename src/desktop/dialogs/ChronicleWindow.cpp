// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ChronicleWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Chronicle.h"
#include "drawing/Fonts.h"
#include "drawing/WindowTitles.h"

namespace zolga::desktop {

namespace {
// Room beside the game window at 2x on a 1920-pixel screen, with lines of a panel message.
constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kCatchUpMs = 200;

constexpr int kDateRole = Qt::UserRole;

QTableWidgetItem* Cell(const QString& text, const QString& date = {}) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (!date.isNull()) item->setData(kDateRole, date);
  return item;
}

QString DateOf(const QTableWidget& list, int row) { return list.item(row, 0)->data(kDateRole).toString(); }

// As wide as the widest date the calendar writes; a date of words ("Year 1560, month 4")
// may take two lines, at the space nearest its middle.
int DateColumnWidth(const QFontMetrics& fm) {
  const QString widest = QString::fromStdString(ChronicleDate(ChronicleEntry{8888, 11, {}}));
  int width = fm.horizontalAdvance(widest);
  for (qsizetype at = widest.indexOf(QLatin1Char(' ')); at >= 0; at = widest.indexOf(QLatin1Char(' '), at + 1))
    width = std::min(width, std::max(fm.horizontalAdvance(widest.left(at)), fm.horizontalAdvance(widest.mid(at + 1))));
  return width + fm.averageCharWidth() * 2;
}
}  // namespace

ChronicleWindow::ChronicleWindow(const Chronicle& chronicle, QWidget* parent)
    : QWidget(parent, Qt::Tool), chronicle_(chronicle) {
  later_.setSingleShot(true);
  later_.setInterval(kCatchUpMs);
  connect(&later_, &QTimer::timeout, this, [this] { sync(); });
  setWindowTitle(SideWindowTitle(kChronicleTitle));
  layout_.setFont(this, GothicFont(kWindowFontPx));
  list_ = new QTableWidget(0, 2, this);
  list_->horizontalHeader()->hide();
  list_->verticalHeader()->hide();
  list_->setShowGrid(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A long entry wraps within the window's width, and its row grows to hold it.
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Alternate shades tell one entry from the next where an entry runs to several lines.
  list_->setAlternatingRowColors(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Nothing in the list can be chosen or changed; the window itself takes the keys.
  list_->setFocusPolicy(Qt::NoFocus);
  close_ = new QPushButton(QString::fromUtf8(Tr(kChronicleClose)), this);
  close_->setAutoDefault(false);
  close_->setFocusPolicy(Qt::NoFocus);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  qApp->installEventFilter(this);
  // The game keeps the keyboard while the chronicle is shown beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The margins and spacing come from the style, which grows with the zoom.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  layout_.follow([this](int zoom) {
    resize(kWidth * zoom, kHeight * zoom);
    list_->setColumnWidth(0, DateColumnWidth(QFontMetrics(font())));
  });
}

void ChronicleWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

bool ChronicleWindow::behind() const {
  return chronicle_.added() != shownAdded_ || static_cast<std::size_t>(list_->rowCount()) != chronicle_.entries().size();
}

void ChronicleWindow::follow() {
  if (isVisible() && !later_.isActive() && behind()) later_.start();
}

void ChronicleWindow::sync() {
  later_.stop();
  if (!behind()) return;
  const Chronicle& c = chronicle_;
  const auto& entries = c.entries();
  QScrollBar* bar = list_->verticalScrollBar();
  const bool following = bar->value() >= bar->maximum();
  // A chronicle that counts fewer entries than shown was started anew.
  std::uint64_t fresh = c.added() >= shownAdded_ ? c.added() - shownAdded_ : entries.size();
  if (fresh >= entries.size()) {
    list_->setRowCount(0);
    fresh = entries.size();
  }
  const int firstNew = list_->rowCount();
  list_->setRowCount(firstNew + static_cast<int>(fresh));
  int row = firstNew;
  for (std::size_t i = entries.size() - static_cast<std::size_t>(fresh); i < entries.size(); ++i, ++row) {
    QString text = QString::fromStdString(entries[i].text);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Every row its date: a row read alone, or sorted out of a month's, still tells when.
    const QString date = QString::fromStdString(ChronicleDate(entries[i]));
    list_->setItem(row, 0, Cell(date, date));
    list_->setItem(row, 1, Cell(text));
  }
  const int dropped = list_->rowCount() - static_cast<int>(entries.size());
  for (int i = 0; i < dropped; ++i) list_->removeRow(0);
  shownAdded_ = c.added();
  if (following) list_->scrollToBottom();
}

void ChronicleWindow::toggle() {
  if (isVisible()) {
    close();
    return;
  }
  sync();
  placeBeside(parentWidget());
  show();
  raise();
  list_->scrollToBottom();
}

void ChronicleWindow::placeBeside(const QWidget* game) {
  if (game == nullptr) return;
  // Beside the game where the screen has room: right, left, below or above; else over it.
  const QRect g = game->frameGeometry();
  const QSize size = frameGeometry().size();
  const QScreen* s = game->screen();
  if (s == nullptr) return;
  const QRect area = s->availableGeometry();
  for (const QPoint at : {QPoint(g.right() + 1, g.top()), QPoint(g.left() - size.width(), g.top()),
                          QPoint(g.left(), g.bottom() + 1), QPoint(g.left(), g.top() - size.height())}) {
    if (area.contains(QRect(at, size))) {
      move(at);
      return;
    }
  }
  move(g.center() - QPoint(size.width() / 2, size.height() / 2));
}

QString ChronicleWindow::dateAt(int i) const { return DateOf(*list_, i); }
QString ChronicleWindow::shownDateAt(int i) const { return list_->item(i, 0)->text(); }
QString ChronicleWindow::textAt(int i) const { return list_->item(i, 1)->text(); }
int ChronicleWindow::rows() const { return list_->rowCount(); }

bool ChronicleWindow::scroll(int key) {
  QScrollBar* bar = list_->verticalScrollBar();
  switch (key) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
  }
}

void ChronicleWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F2) {
    close();
    return;
  }
  if (!scroll(e->key())) QWidget::keyPressEvent(e);
}

bool ChronicleWindow::eventFilter(QObject* watched, QEvent* e) {
  // The game keeps the keyboard, and nothing in its window answers Page Up/Down, Home or
  // End: they scroll the chronicle while it is shown, held keys repeating. The arrows stay
  // the menus'.
  if (e->type() != QEvent::KeyPress || !isVisible() || parentWidget() == nullptr) return false;
  const auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr || w->window() != parentWidget()) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  const int k = key->key();
  const bool paging = k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home || k == Qt::Key_End;
  return paging && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && scroll(k);
}

}  // namespace zolga::desktop
