/*
 * Lists a chronicle's entries as rows of date and text, and catches up with it in batches. While
 * the window is visible, follow starts a single-shot timer once the list is behind; the timeout,
 * or open, runs sync, which appends the new rows and drops the oldest surplus ones. shownAdded_
 * holds the chronicle's count of added entries at the last sync and tells how many are new.
 */
#include "desktop/ChronicleWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Chronicle.h"
#include "desktop/Fonts.h"
#include "model/Translate.h"

namespace zolga::desktop {

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kCatchUpMs = 200;

QTreeWidgetItem* ItemFor(const ChronicleEntry& e) {
  QString text = QString::fromStdString(e.text);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(ChronicleDate(e)), text});
  item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignTop);
  item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignTop);
  return item;
}
}  // namespace

ChronicleWindow::ChronicleWindow(const Chronicle& chronicle, QWidget* parent)
    : QWidget(parent, Qt::Tool), chronicle_(chronicle) {
  later_.setSingleShot(true);
  later_.setInterval(kCatchUpMs);
  connect(&later_, &QTimer::timeout, this, [this] { sync(); });
  setWindowTitle(QString::fromStdString(Tr("これまでの出来事")));
  setFont(GothicFont(kWindowFontPx));
  resize(kWidth, kHeight);
  list_ = new QTreeWidget(this);
  list_->setColumnCount(2);
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(true);
  // Wrapped messages differ in height; uniform rows would all take the height of the first.
  list_->setUniformRowHeights(false);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->header()->setStretchLastSection(true);
  // The date column holds the widest date the calendar writes.
  const QString widest = QString::fromStdString(ChronicleDate(ChronicleEntry{8888, 11, {}}));
  list_->setColumnWidth(0, QFontMetrics(font()).horizontalAdvance(widest) + QFontMetrics(font()).averageCharWidth() * 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
}

// The row count is compared too, which catches entries that went while the count of added ones
// stood still.
bool ChronicleWindow::behind() const {
  return chronicle_.added() != shownAdded_ ||
         static_cast<std::size_t>(list_->topLevelItemCount()) != chronicle_.entries().size();
}

// A timer already running is not started again, so a steady run of messages cannot keep putting
// the catch-up off.
void ChronicleWindow::follow() {
  if (isVisible() && !later_.isActive() && behind()) later_.start();
}

void ChronicleWindow::sync() {
  later_.stop();
  if (!behind()) return;
  const Chronicle& c = chronicle_;
  const auto& entries = c.entries();
  QScrollBar* bar = list_->verticalScrollBar();
  // Must be read before the rows change: a reader who has scrolled up is not pulled down to the
  // newest entry.
  const bool following = bar->value() >= bar->maximum();
  // A chronicle that counts fewer entries than shown was started anew.
  std::uint64_t fresh = c.added() >= shownAdded_ ? c.added() - shownAdded_ : entries.size();
  // None of the rows shown would remain, so the list is built anew. The cap also keeps the loop's
  // first index from wrapping below zero.
  if (fresh >= entries.size()) {
    list_->clear();
    fresh = entries.size();
  }
  QList<QTreeWidgetItem*> added;
  // With 100 entries kept, 250 added and 240 shown, the last 10 are appended, and the loop below
  // then takes the 10 oldest rows off the top.
  for (std::size_t i = entries.size() - static_cast<std::size_t>(fresh); i < entries.size(); ++i)
    added.append(ItemFor(entries[i]));
  list_->addTopLevelItems(added);
  while (static_cast<std::size_t>(list_->topLevelItemCount()) > entries.size()) delete list_->takeTopLevelItem(0);
  shownAdded_ = c.added();
  if (following) list_->scrollToBottom();
}

void ChronicleWindow::open() {
  sync();
  show();
  raise();
  activateWindow();
  list_->scrollToBottom();
}

// The row must lie between 0 and rows() - 1, here and in textAt: topLevelItem gives null outside
// that range.
QString ChronicleWindow::dateAt(int i) const { return list_->topLevelItem(i)->text(0); }
QString ChronicleWindow::textAt(int i) const { return list_->topLevelItem(i)->text(1); }
int ChronicleWindow::rows() const { return list_->topLevelItemCount(); }

void ChronicleWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F2) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace zolga::desktop
