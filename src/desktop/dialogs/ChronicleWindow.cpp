#include "dialogs/ChronicleWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chronicle.h"
#include "drawing/Fonts.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
constexpr int kWidth = 440;
constexpr int kHeight = 300;
constexpr int kCatchUpMs = 200;

constexpr int kDateRole = Qt::UserRole;

QTreeWidgetItem* ItemFor(const ChronicleEntry& e) {
  QString text = QString::fromStdString(e.text);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  auto* item = new QTreeWidgetItem(QStringList{QString(), text});
  item->setData(0, kDateRole, QString::fromStdString(ChronicleDate(e)));
  item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignTop);
  item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignTop);
  return item;
}

QString DateOf(const QTreeWidgetItem* item) { return item->data(0, kDateRole).toString(); }

// A date is written where the month changes, and on the top row.
void ShowDate(QTreeWidget& list, int row) {
  QTreeWidgetItem* item = list.topLevelItem(row);
  const bool same = row > 0 && DateOf(list.topLevelItem(row - 1)) == DateOf(item);
  item->setText(0, same ? QString() : DateOf(item));
}
}  // namespace

ChronicleWindow::ChronicleWindow(const Chronicle& chronicle, QWidget* parent)
    : QWidget(parent, Qt::Tool), chronicle_(chronicle) {
  later_.setSingleShot(true);
  later_.setInterval(kCatchUpMs);
  connect(&later_, &QTimer::timeout, this, [this] { sync(); });
  setWindowTitle(QString::fromStdString(Tr("これまでの出来事")));
  layout_.setFont(this, GothicFont(kWindowFontPx));
  list_ = new QTreeWidget(this);
  list_->setColumnCount(2);
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(true);
  // Alternate shades tell one entry from the next where an entry runs to several lines.
  list_->setAlternatingRowColors(true);
  list_->setUniformRowHeights(false);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->header()->setStretchLastSection(true);
  // Nothing in the list can be chosen or changed; the window itself takes the keys.
  list_->setFocusPolicy(Qt::NoFocus);
  // The game keeps the keyboard while the chronicle is shown beside it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  layout_.follow([this](int zoom) {
    resize(kWidth * zoom, kHeight * zoom);
    // The date column holds the widest date the calendar writes.
    const QFontMetrics fm(font());
    const QString widest = QString::fromStdString(ChronicleDate(ChronicleEntry{8888, 11, {}}));
    list_->setColumnWidth(0, fm.horizontalAdvance(widest) + fm.averageCharWidth() * 2);
  });
}

void ChronicleWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

bool ChronicleWindow::behind() const {
  return chronicle_.added() != shownAdded_ ||
         static_cast<std::size_t>(list_->topLevelItemCount()) != chronicle_.entries().size();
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
    list_->clear();
    fresh = entries.size();
  }
  QList<QTreeWidgetItem*> added;
  for (std::size_t i = entries.size() - static_cast<std::size_t>(fresh); i < entries.size(); ++i)
    added.append(ItemFor(entries[i]));
  const int firstNew = list_->topLevelItemCount();
  list_->addTopLevelItems(added);
  for (int row = firstNew; row < list_->topLevelItemCount(); ++row) ShowDate(*list_, row);
  bool trimmed = false;
  while (static_cast<std::size_t>(list_->topLevelItemCount()) > entries.size()) {
    delete list_->takeTopLevelItem(0);
    trimmed = true;
  }
  if (trimmed && list_->topLevelItemCount() > 0) ShowDate(*list_, 0);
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

QString ChronicleWindow::dateAt(int i) const { return DateOf(list_->topLevelItem(i)); }
QString ChronicleWindow::shownDateAt(int i) const { return list_->topLevelItem(i)->text(0); }
QString ChronicleWindow::textAt(int i) const { return list_->topLevelItem(i)->text(1); }
int ChronicleWindow::rows() const { return list_->topLevelItemCount(); }

void ChronicleWindow::keyPressEvent(QKeyEvent* e) {
  QScrollBar* bar = list_->verticalScrollBar();
  switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F2: close(); return;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return;
    default: QWidget::keyPressEvent(e);
  }
}

}  // namespace zolga::desktop
