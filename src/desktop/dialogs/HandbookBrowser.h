#pragma once
// The handbook's page view: Qt's own Markdown, its links followed inside the handbook,
// and its pictures shown at the zoom of the game, never wider than the view.
#include <QTextBrowser>

namespace zolga::desktop {

class HandbookBrowser : public QTextBrowser {
 public:
  explicit HandbookBrowser(QWidget* parent);
  // The pictures are drawn this many times their size, as the game is, when there is room.
  void setZoom(int zoom);
  // Scrolls so that the n-th second-level heading of the page (0: the page's top) is at the top.
  void showSection(int n);
  // The plain text of another page, to search it without showing it.
  static QString PlainTextOf(const QUrl& page);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Sizes every picture of the page for the zoom and the view's width.
  void fitPictures();
  int zoom_ = 1;
};

}  // namespace zolga::desktop
