// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HandbookWindow.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

#include "dialogs/HandbookBrowser.h"
#include "drawing/Fonts.h"
#include "drawing/WindowTitles.h"

// Outside any namespace, as the resource's initialiser is.
static void LoadHandbookResource() { Q_INIT_RESOURCE(handbook); }

namespace zolga::desktop {

namespace {
// The contents take this share of the window's width, or more for their longest title, up
// to the larger share.
constexpr int kContentsPercent = 30;
constexpr int kContentsMostPercent = 40;
// Reading type is never smaller than this.
constexpr int kLeastReadingPx = 12;

// The page's title: its first heading.
QString TitleOf(const char* page) {
  const QString text = HandbookBrowser::PlainTextOf(HandbookUrl(page));
  return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString StemOf(const QUrl& url) { return url.fileName().section(QLatin1Char('.'), 0, 0); }
}  // namespace

int HandbookTypePx(int zoom) {
  const int desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pixelSize();
  const int base = std::max(kLeastReadingPx, desktop);
  // Half a step of the zoom: the window grows with the game, the lines need not.
  return base + base * (std::max(1, zoom) - 1) / 2;
}

HandbookWindow::HandbookWindow(int zoom, HandbookPlace place, std::function<void()> openChronicle,
                               std::function<void()> openStandings, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  LoadHandbookResource();
  setWindowTitle(SideWindowTitle(kHandbookTitle));
  setAttribute(Qt::WA_DeleteOnClose);
  layout_.setFont(this, GothicFont(kWindowFontPx));

  // The layouts take their margins and spacing from the style, which grows with the zoom.
  auto* column = new QVBoxLayout(this);
  contents_ = new QListWidget(this);
  for (const char* page : kHandbookPages) contents_->addItem(TitleOf(page));
  // The titles wrap within their column, never scroll sideways.
  contents_->setWordWrap(true);
  contents_->setResizeMode(QListView::Adjust);
  contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  contents_->setTextElideMode(Qt::ElideNone);
  browser_ = new HandbookBrowser(this);
  // A table's cell breaks between words, never inside one.
  browser_->setWordWrapMode(QTextOption::WordWrap);
  find_ = new QLineEdit(this);
  find_->setPlaceholderText(QString::fromUtf8(Tr(kHandbookFind)));
  find_->setClearButtonEnabled(true);
  chronicle_ = new QPushButton(QString::fromUtf8(Tr(kHandbookChronicle)), this);
  standings_ = new QPushButton(QString::fromUtf8(Tr(kHandbookStandings)), this);
  close_ = new QPushButton(QString::fromUtf8(Tr(kHandbookClose)), this);
  for (QPushButton* b : {chronicle_, standings_, close_}) b->setAutoDefault(false);

  // The search under the contents, in their type: beside the buttons, at 1x in the game's
  // window, it would have no room for its hint.
  auto* finding = new QVBoxLayout;
  finding->addWidget(contents_, 1);
  finding->addWidget(find_);
  auto* pages = new QHBoxLayout;
  pages->addLayout(finding, kContentsPercent);
  pages->addWidget(browser_, 100 - kContentsPercent);
  auto* below = new QHBoxLayout;
  below->addStretch(1);
  below->addWidget(chronicle_);
  below->addWidget(standings_);
  below->addWidget(close_);
  column->addLayout(pages, 1);
  column->addLayout(below);

  connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(kHandbookPages.size()) && page() != QLatin1String(kHandbookPages[row]))
      browser_->setSource(HandbookUrl(kHandbookPages[static_cast<std::size_t>(row)]));
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { followPage(StemOf(url)); });
  connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
  for (auto [button, open] : {std::pair{chronicle_, std::move(openChronicle)}, std::pair{standings_, std::move(openStandings)}})
    connect(button, &QPushButton::clicked, this, [open = std::move(open)] {
      if (open) open();
    });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  layout_.follow([this](int z) {
    // The pages and the contents in the desktop's reading type, the game's face.
    const QFont reading = GothicFont(HandbookTypePx(z));
    browser_->setFont(reading);
    contents_->setFont(reading);
    find_->setFont(reading);
    browser_->setZoom(z);
    fitContents();
  });
  setZoom(zoom);
  open(place);
}

void HandbookWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

void HandbookWindow::open(HandbookPlace place) {
  place_ = place;
  browser_->setSource(HandbookUrl(place.page));
  browser_->showSection(place.section);
}

void HandbookWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The page's length is known only once it is laid out at the window's size.
  if (page() == QLatin1String(place_.page)) browser_->showSection(place_.section);
}

QString HandbookWindow::page() const { return StemOf(browser_->source()); }

void HandbookWindow::followPage(const QString& stem) {
  for (std::size_t i = 0; i < kHandbookPages.size(); ++i)
    if (stem == QLatin1String(kHandbookPages[i])) {
      const QSignalBlocker quiet(contents_);
      contents_->setCurrentRow(static_cast<int>(i));
    }
}

bool HandbookWindow::findNext(const QString& word) {
  if (word.isEmpty()) return false;
  if (browser_->find(word)) return true;
  // On to the next page that has it, round to this page's top.
  const QString here = page();
  std::size_t at = 0;
  while (at < kHandbookPages.size() && here != QLatin1String(kHandbookPages[at])) ++at;
  for (std::size_t step = 1; step <= kHandbookPages.size(); ++step) {
    const char* next = kHandbookPages[(at + step) % kHandbookPages.size()];
    if (!HandbookBrowser::PlainTextOf(HandbookUrl(next)).contains(word, Qt::CaseInsensitive)) continue;
    browser_->setSource(HandbookUrl(next));
    browser_->moveCursor(QTextCursor::Start);
    return browser_->find(word);
  }
  return false;
}

void HandbookWindow::fitInside(const QRect& outer) {
  outer_ = outer;
  refit();
}

void HandbookWindow::fitContents() {
  // As wide as the longest title where the window has the room, else the title wraps.
  const QFontMetrics fm(contents_->font());
  int widest = 0;
  for (int i = 0; i < contents_->count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(contents_->item(i)->text()));
  const int chrome = 2 * contents_->frameWidth() + 2 * fm.averageCharWidth() +
                     contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents_);
  const int room = width() * kContentsMostPercent / 100;
  contents_->setMinimumWidth(std::min(widest + chrome, room));
}

void HandbookWindow::refit() {
  if (outer_.isEmpty()) return;
  margins_ = frameGeometry().size() - size();
  const QSize inner = outer_.size() - margins_;
  setFixedSize(inner);
  fitContents();
  move(outer_.topLeft());
  if (isVisible() && page() == QLatin1String(place_.page)) browser_->showSection(place_.section);
}

void HandbookWindow::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  // The window system's frame becomes known only once the window is shown.
  if (frameGeometry().size() - size() != margins_) refit();
}

void HandbookWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (frameGeometry().size() - size() != margins_) refit();
}

void HandbookWindow::keyPressEvent(QKeyEvent* e) {
  // Escape closes the handbook, also from the search field; Ctrl+F goes to the search.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->matches(QKeySequence::Find)) {
    find_->setFocus();
    find_->selectAll();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace zolga::desktop
