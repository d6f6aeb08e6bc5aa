/*
 * Feeds handbook pages and pictures to Qt's text browser from the compiled-in resources. A new
 * source goes through loadResource, which strips the marks from the Markdown before Qt parses it;
 * sourceChanged then has fitPictures size the pictures. A new zoom or width sizes them again, from
 * the natural image and not from the last result. showSection measures the layout of the moment,
 * so it must be called again once the layout has changed.
 */
#include "dialogs/HandbookBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>

#include "dialogs/HandbookPages.h"

namespace zolga::desktop {

namespace {
// The colon makes a resource file name of the URL's path: qrc:/handbook/en/index.md is read as
// :/handbook/en/index.md. A page that cannot be opened gives an empty string.
QString PageText(const QUrl& url) {
  QFile f(QLatin1Char(':') + url.path());
  if (!f.open(QIODevice::ReadOnly)) return {};
  return ReadablePage(QString::fromUtf8(f.readAll()));
}
}  // namespace

HandbookBrowser::HandbookBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::sourceChanged, this, [this] { fitPictures(); });
}

void HandbookBrowser::setZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  fitPictures();
}

void HandbookBrowser::resizeEvent(QResizeEvent* e) {
  QTextBrowser::resizeEvent(e);
  // Only the width limits the pictures, so a change of height alone needs no new sizes.
  if (e->size().width() != e->oldSize().width()) fitPictures();
}

void HandbookBrowser::fitPictures() {
  // The screenshots are of the game at 1x: shown at the game's zoom, or smaller where
  // the view is narrower.
  const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isImageFormat()) continue;
      QTextImageFormat img = f.charFormat().toImageFormat();
      const QImage natural = document()->resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
      if (natural.isNull()) continue;
      // At zoom 2 a picture 300 wide becomes 600 in a room of 800, but 500 in a room of 500. The
      // lower bound of 1 holds when the margins leave no room at all.
      const int width = std::max(1, std::min(natural.width() * zoom_, room));
      img.setWidth(width);
      img.setHeight(static_cast<double>(natural.height()) * width / natural.width());
      QTextCursor c(document());
      c.setPosition(f.position());
      // Selects just this picture's fragment, so the new format touches no text around it.
      c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(img);
    }
}

QVariant HandbookBrowser::loadResource(int type, const QUrl& name) {
  const QUrl url = name.isRelative() ? source().resolved(name) : name;
  if (type == QTextDocument::MarkdownResource || url.path().endsWith(QLatin1String(".md"))) return PageText(url);
  if (type == QTextDocument::ImageResource) {
    QImage img(QLatin1Char(':') + url.path());
    if (!img.isNull()) return img;
  }
  return QTextBrowser::loadResource(type, url);
}

// Other heading levels are not counted. With n = 2 the first match raises seen to 1 and is passed
// over, the second stops the walk. With n = 0 the first block is taken at once; with n past the
// last heading the view stays where it is.
void HandbookBrowser::showSection(int n) {
  int seen = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (n > 0 && b.blockFormat().headingLevel() != 2) continue;
    if (n > 0 && ++seen < n) continue;
    QTextCursor c(b);
    setTextCursor(c);
    const int top = static_cast<int>(document()->documentLayout()->blockBoundingRect(b).top());
    // Set after the cursor, whose move may scroll by itself. The bar clamps the value, so a
    // heading near the page's end can stand lower than the top.
    verticalScrollBar()->setValue(top);
    return;
  }
}

// Works in a document of its own, so titles can be read and pages searched while the shown page
// and its cursor stay put.
QString HandbookBrowser::PlainTextOf(const QUrl& page) {
  QTextDocument doc;
  doc.setMarkdown(PageText(page));
  return doc.toPlainText();
}

}  // namespace zolga::desktop
