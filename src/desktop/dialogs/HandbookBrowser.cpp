#include "dialogs/HandbookBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "dialogs/HandbookPages.h"

namespace zolga::desktop {

namespace {
QString PageText(const QUrl& url) {
  QFile f(QLatin1Char(':') + url.path());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return ReadablePage(QString::fromUtf8(f.readAll()));
}
}  // namespace

HandbookBrowser::HandbookBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
}

void HandbookBrowser::setZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The pictures are loaded again at their new size.
  if (!source().isEmpty()) {
    const int at = verticalScrollBar()->value();
    document()->clear();
    reload();
    verticalScrollBar()->setValue(at);
  }
}

QVariant HandbookBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (type == QTextDocument::MarkdownResource || url.path().endsWith(QLatin1String(".md"))) return PageText(url);
  if (type == QTextDocument::ImageResource) {
    QImage img(QLatin1Char(':') + url.path());
    if (img.isNull()) return {};
    // The screenshots are of the game at 1x: shown at the game's zoom, pixels as blocks,
    // or smoothly smaller where the view is narrower.
    const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4;
    const int wanted = img.width() * zoom_;
    if (wanted <= room) return img.scaledToWidth(wanted, Qt::FastTransformation);
    return img.scaledToWidth(std::max(room, 1), Qt::SmoothTransformation);
  }
  return QTextBrowser::loadResource(type, url);
}

void HandbookBrowser::showSection(int n) {
  int seen = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (n > 0 && b.blockFormat().headingLevel() != 2) continue;
    if (n > 0 && ++seen < n) continue;
    QTextCursor c(b);
    setTextCursor(c);
    const int top = static_cast<int>(document()->documentLayout()->blockBoundingRect(b).top());
    verticalScrollBar()->setValue(top);
    return;
  }
}

QString HandbookBrowser::PlainTextOf(const QUrl& page) {
  QTextDocument doc;
  doc.setMarkdown(PageText(page));
  return doc.toPlainText();
}

}  // namespace zolga::desktop
