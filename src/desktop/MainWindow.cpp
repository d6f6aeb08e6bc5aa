/*
 * Builds the window's fixed set of controls and carries traffic both ways between player and game.
 * Clicks, mouse moves and keys go out through events_; nothing here changes the display in answer.
 * The new state comes back through mirror(), which compares it with what was last shown and
 * touches only the differences. Those remembered values must match the widgets, so change a
 * mirrored control only together with its record.
 */
#include "desktop/MainWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "desktop/Fonts.h"
#include "desktop/Keys.h"
#include "desktop/Placing.h"
#include "desktop/WindowLayout.h"

namespace zolga::desktop {

namespace {
// The message panel splits its text at "\n" alone, so a "\r" left in would end up inside the drawn
// line.
QString ShownText(const std::string& text, bool lineBreaks) {
  QString s = QString::fromStdString(text);
  if (lineBreaks) s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}
}  // namespace

MainWindow::MainWindow(const Display& initial, WindowEvents& events)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      events_(events) {
  // No title text; a blank keeps the platform from putting the program's name there.
  setWindowTitle(QStringLiteral(" "));
  setFixedSize(kClientArea.w, kClientArea.h);
  setFont(GothicFont(kWindowFontPx));
  setFocusPolicy(Qt::StrongFocus);

  picMAIN_ = new MapWidget(MapMouse{[this](int x, int y) { events_.mapMoved(x, y); },
                                    [this](bool left, int x, int y) { events_.mapPressed(left, x, y); }},
                           this);
  Place(picMAIN_, kPicMain);
  mapNo_.widget = &picMAIN_->countryLabel();

  lblYEAR_ = new QLabel(this);
  Place(lblYEAR_, kLblYear);
  lblMONTH_ = new QLabel(this);
  Place(lblMONTH_, kLblMonth);
  for (QLabel* l : {lblYEAR_, lblMONTH_}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
  }
  year_.widget = lblYEAR_;
  month_.widget = lblMONTH_;

  for (int f = 0; f < kFrameCount; ++f) {
    const auto id = static_cast<FrameId>(f);
    // All the frames are placed on the same rectangle, one over the other.
    auto* frame = new MenuFrame(
        id, initial.frame(id), [this](FrameId fr, int i) { events_.buttonClicked(fr, i); }, this);
    Place(frame, kMenuFrame);
    frames_[static_cast<std::size_t>(f)] = frame;
  }

  lblMES_ = new MessagePanel(this);
  Place(lblMES_, kLblMes);
  lblMES_->setFont(MinchoFont(kMessageFontPx, true));
  QPalette pal = lblMES_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  lblMES_->setPalette(pal);
  mes_.widget = lblMES_;

  comOK_ = new QPushButton(QStringLiteral("ＯＫ"), this);
  Place(comOK_, kComOk);
  // Without focus the button cannot take the keyboard from the window, whose key handlers need it.
  comOK_->setFocusPolicy(Qt::NoFocus);
  comOK_->setAutoDefault(false);
  comOK_->setVisible(initial.okVisible);
  // mirror() acts only on a difference, so the record has to start equal to the visibility just
  // set.
  okShown_ = initial.okVisible;
  connect(comOK_, &QPushButton::clicked, this, [this] { events_.okClicked(); });

  mirror(initial);
}

// The records start as empty and visible, like a new QLabel, so the first call needs no special
// case.
void MainWindow::mirrorLabel(ShownLabel& shown, const Label& l, bool lineBreaks) {
  if (l.text != shown.text) {
    shown.text = l.text;
    shown.widget->setText(ShownText(l.text, lineBreaks));
  }
  if (l.visible != shown.visible) {
    shown.visible = l.visible;
    shown.widget->setVisible(l.visible);
  }
}

void MainWindow::mirror(const Display& ui) {
  mirrorLabel(year_, ui.lblYEAR);
  mirrorLabel(month_, ui.lblMONTH);
  mirrorLabel(mapNo_, ui.lblMAPNO);
  mirrorLabel(mes_, ui.lblMES, true);
  for (int f = 0; f < kFrameCount; ++f) frames_[static_cast<std::size_t>(f)]->mirror(ui.frame(static_cast<FrameId>(f)));
  if (ui.okVisible != okShown_) {
    okShown_ = ui.okVisible;
    comOK_->setVisible(ui.okVisible);
  }
  // The map is converted again only when the core's counter has moved. mapShown_ forces the first
  // picture, as the counter may still be 0 on both sides.
  if (!mapShown_ || ui.mapRefreshes != mapRefreshes_) {
    mapShown_ = true;
    mapRefreshes_ = ui.mapRefreshes;
    picMAIN_->showSurface(ui.picMAIN);
  }
}

void MainWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Show events can come again later; a window the player has moved must then stay where it is.
  if (!centredOnce_) {
    // Centred again once shown, when the frame the window system adds is known.
    centredOnce_ = true;
    CentreOnScreen(this);
  }
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  e->accept();
  if (e->isAutoRepeat()) return;
  // The player's aids act on the press, as the window system's shortcuts do.
  if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) return events_.chronicleRequested();
  if (e->key() == Qt::Key_N && e->modifiers() == Qt::ControlModifier) return events_.newGameRequested();
  // F2 and Ctrl+N have returned by now, so their release finds no entry and does nothing.
  pressed_.insert(e->key());
}

void MainWindow::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  // Held keys repeat as press/release pairs; only the real release acts.
  if (e->isAutoRepeat()) return;
  // An Enter that was pressed in a dialog and let go here, after the dialog closed, is dropped
  // instead of pressing OK as well.
  if (!pressed_.remove(e->key())) return;
  const int code = GameKeyCode(*e);
  if (code >= 0) events_.keyReleased(code);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  events_.windowClosing();
  e->accept();
}

}  // namespace zolga::desktop
