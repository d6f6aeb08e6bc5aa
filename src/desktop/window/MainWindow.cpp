// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "input/Keys.h"
#include "drawing/Placing.h"
#include "drawing/WindowLayout.h"
#include "drawing/WindowTitles.h"
#include "drawing/ZoomLevels.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
QString ShownText(const std::string& text, bool lineBreaks) {
  QString s = QString::fromStdString(text);
  if (lineBreaks) s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}

// The game's pixels left showing round the handbook, at 1x.
constexpr int kHandbookInset = 6;
}  // namespace

QSize WindowAtOne(bool stripShown) { return {kClientArea.w, kClientArea.h + (stripShown ? kAdviserStrip.h : 0)}; }

MainWindow::MainWindow(const Display& initial, WindowEvents& events, int zoom)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      events_(events) {
  setWindowTitle(GameTitle());
  stripShown_ = AdviserStripShown();
  setFixedSize(insideAt(1));
  layout_.setFont(this, GothicFont(kWindowFontPx));
  setFocusPolicy(Qt::StrongFocus);
  // The window keeps the keyboard itself until Tab hands it to a button: shown or
  // activated without a focus of its own, Qt would give it to the first button.
  setFocus();

  stage_ = new QWidget(this);
  stage_->setAutoFillBackground(true);
  layout_.place(stage_, kClientArea);
  // The window's own, outside the game's client area; placeStage() puts it under it.
  strip_ = new AdviserStrip(layout_, this);

  picMAIN_ = new MapWidget(MapMouse{[this](int x, int y) { events_.mapMoved(x, y); },
                                    [this](bool left, int x, int y) { events_.mapPressed(left, x, y); }},
                           layout_, stage_);
  layout_.place(picMAIN_, kPicMain);
  mapNo_.widget = &picMAIN_->countryLabel();

  // The date narrows a text a little too wide for it ("Month 12") rather than cut it.
  lblYEAR_ = new FittedLabel(stage_);
  layout_.place(lblYEAR_, kLblYear);
  lblMONTH_ = new FittedLabel(stage_);
  layout_.place(lblMONTH_, kLblMonth);
  for (QLabel* l : {lblYEAR_, lblMONTH_}) {
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
  }
  year_.widget = lblYEAR_;
  month_.widget = lblMONTH_;

  for (int f = 0; f < kFrameCount; ++f) {
    const auto id = static_cast<FrameId>(f);
    auto* frame = new MenuFrame(id, initial.frame(id), [this](FrameId fr, int i) { events_.buttonClicked(fr, i); },
                                layout_, stage_);
    layout_.place(frame, kMenuFrame);
    frame->onPointed([this](FrameId fr, int i, QEvent::Type how) {
      if (pointed_.follow(fr, i, how)) events_.buttonPointed(pointed_.frame(), pointed_.index());
    });
    frames_[static_cast<std::size_t>(f)] = frame;
  }

  lblMES_ = new MessagePanel(stage_);
  layout_.place(lblMES_, kLblMes);
  layout_.setFont(lblMES_, MessageFont());
  layout_.follow([this](int z) { lblMES_->setZoom(z); });
  QPalette pal = lblMES_->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  lblMES_->setPalette(pal);
  mes_.widget = lblMES_;

  comOK_ = new QPushButton(QString::fromUtf8(Tr("ＯＫ")), stage_);
  layout_.place(comOK_, kComOk);
  comOK_->setFocusPolicy(Qt::NoFocus);
  comOK_->setAutoDefault(false);
  comOK_->setVisible(initial.okVisible);
  okShown_ = initial.okVisible;
  connect(comOK_, &QPushButton::clicked, this, [this] { events_.okClicked(); });

  commands_ = std::make_unique<WindowCommands>([this](WindowCommand c) { runCommand(c); });
  mirror(initial);
  applyZoom(zoom);
}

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
  strip_->showAdvice(ui.aids.advice);
  mirrorLabel(year_, ui.lblYEAR);
  mirrorLabel(month_, ui.lblMONTH);
  mirrorLabel(mapNo_, ui.lblMAPNO);
  mirrorLabel(mes_, ui.lblMES, true);
  for (int f = 0; f < kFrameCount; ++f) frames_[static_cast<std::size_t>(f)]->mirror(ui.frame(static_cast<FrameId>(f)));
  if (ui.okVisible != okShown_) {
    okShown_ = ui.okVisible;
    comOK_->setVisible(ui.okVisible);
  }
  if (!mapShown_ || ui.mapRefreshes != mapRefreshes_) {
    mapShown_ = true;
    mapRefreshes_ = ui.mapRefreshes;
    picMAIN_->showSurface(ui.picMAIN);
  }
}

int MainWindow::largestZoom() const {
  const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (s == nullptr) return zoom();
  if (fullScreen_) return LargestZoom(insideAt(1), QSize(), s->geometry().size());
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize();
  return LargestZoom(insideAt(1), frame, s->availableGeometry().size());
}

void MainWindow::applyZoom(int zoom) {
  const QRect before = frameGeometry();
  const QSize margins = before.size() - size();
  layout_.setZoom(zoom);
  // The slot buttons' hints are the window's type at its zoom, as everything in it.
  QToolTip::setFont(Zoomed(GothicFont(kWindowFontPx), layout_.zoom()));
  if (!fullScreen_) {
    setFixedSize(insideAt(layout_.zoom()));
    if (isVisible()) {
      // The window grows about its centre and stays on the screen.
      const QSize outer = size() + margins;
      move(KeptOnScreen(before.center() - QPoint(outer.width() / 2, outer.height() / 2), outer, screen()));
    }
  }
  placeStage();
  if (help_) {
    help_->setZoom(layout_.zoom());
    placeHelp();
  }
}

void MainWindow::setZoom(int zoom) {
  applyZoom(zoom);
  events_.zoomChanged(layout_.zoom(), false);
}

void MainWindow::runCommand(WindowCommand c) {
  int zoom = layout_.zoom();
  switch (c) {
    case WindowCommand::ZoomIn: zoom = std::min(zoom + 1, std::max(zoom, largestZoom())); break;
    case WindowCommand::ZoomOut: zoom = std::max(1, zoom - 1); break;
    case WindowCommand::ZoomReset: zoom = 1; break;
    case WindowCommand::FullScreen: toggleFullScreen(); return;
    case WindowCommand::Help: showHelp(); return;
    case WindowCommand::AdviserStrip: toggleAdviserStrip(); return;
    case WindowCommand::ForceMarks: picMAIN_->toggleMarks(); return;
    case WindowCommand::None: return;
  }
  if (zoom == layout_.zoom()) return;
  applyZoom(zoom);
  events_.zoomChanged(zoom, !fullScreen_);
}

void MainWindow::toggleFullScreen() {
  if (!fullScreen_) {
    windowedZoom_ = layout_.zoom();
    windowedPos_ = pos();
    fullScreen_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyZoom(largestZoom());
    showFullScreen();
  } else {
    fullScreen_ = false;
    showNormal();
    // The strip may have been shown since, and the zoom no longer fit.
    applyZoom(std::min(windowedZoom_, largestZoom()));
    move(windowedPos_);
  }
  update();
  events_.zoomChanged(layout_.zoom(), false);
}

QSize MainWindow::insideAt(int zoom) const { return WindowAtOne(stripShown_) * zoom; }

void MainWindow::placeStage() {
  const int z = layout_.zoom();
  const QSize inside = insideAt(z);
  const QPoint at =
      fullScreen_ ? QPoint((width() - inside.width()) / 2, (height() - inside.height()) / 2) : QPoint(0, 0);
  stage_->move(at);
  strip_->setGeometry(
      QRect(at + QPoint(kAdviserStrip.x, kAdviserStrip.y) * z, QSize(kAdviserStrip.w, kAdviserStrip.h) * z));
  strip_->setVisible(stripShown_);
}

void MainWindow::toggleAdviserStrip() {
  stripShown_ = !stripShown_;
  SaveAdviserStripShown(stripShown_);
  // The game stays where it is and the window grows or shrinks under it, to the zoom at
  // which it still fits; full screen takes the largest zoom again, as F11 does.
  const int zoom = fullScreen_ ? largestZoom() : std::min(layout_.zoom(), largestZoom());
  if (zoom != layout_.zoom()) {
    applyZoom(zoom);
    events_.zoomChanged(zoom, false);
  } else if (!fullScreen_) {
    const QSize margins = frameGeometry().size() - size();
    const QPoint at = pos();
    setFixedSize(insideAt(zoom));
    if (isVisible()) move(KeptOnScreen(at, size() + margins, screen()));
  }
  placeStage();
  if (help_) placeHelp();
  update();
}

void MainWindow::showHelp() {
  if (help_) {
    // F1 again closes it.
    const bool shown = help_->isVisible();
    help_->close();
    help_ = nullptr;
    if (shown) return;
  }
  // A child of an open modal dialog, else the dialog would block it.
  QWidget* modal = QApplication::activeModalWidget();
  help_ = new HandbookWindow(
      layout_.zoom(), events_.handbookPlace(), [this] { events_.chronicleRequested(); },
      [this] { events_.standingsRequested(); }, modal != nullptr ? modal : this);
  placeHelp();
  help_->show();
  help_->activateWindow();
}

void MainWindow::placeHelp() {
  // Inside the game, a margin of the game left all round, so that it never covers more
  // than the game's own window.
  const int inset = kHandbookInset * layout_.zoom();
  const QRect game(stage_->mapToGlobal(QPoint(0, 0)), insideAt(layout_.zoom()));
  help_->fitInside(game.adjusted(inset, inset, -inset, -inset));
}

void MainWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!centredOnce_) {
    // Centred again once shown, when the frame the window system adds is known.
    centredOnce_ = true;
    CentreOnScreen(this);
  }
}

void MainWindow::paintEvent(QPaintEvent*) {
  // Only seen in full screen, around the game.
  if (fullScreen_) QPainter(this).fillRect(rect(), Qt::black);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  placeStage();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  e->accept();
  if (e->isAutoRepeat()) return;
  // The player's aids act on the press, as the window system's shortcuts do.
  switch (AidKeyOf(e->key(), e->modifiers())) {
    case AidKey::Chronicle: return events_.chronicleRequested();
    case AidKey::Standings: return events_.standingsRequested();
    case AidKey::NewGame: return events_.newGameRequested();
    case AidKey::None: break;
  }
  // Qt marks a pair of the key repeat only when the press is already queued behind the
  // release; else it comes unmarked, a press at the very time of the same key's release.
  // Counted, it would type a held digit twice or more.
  const qint64 key = PhysicalKey(*e);
  if (e->timestamp() != 0 && key == releasedKey_ && e->timestamp() == releasedAt_) return;
  pressed_.insert(key);
}

void MainWindow::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  // Held keys repeat as press/release pairs; only the real release acts.
  if (e->isAutoRepeat()) return;
  releasedKey_ = PhysicalKey(*e);
  releasedAt_ = e->timestamp();
  if (!pressed_.remove(releasedKey_)) return;
  const int code = GameKeyCode(*e);
  if (code >= 0) events_.keyReleased(code);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (events_.windowClosing()) {
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace zolga::desktop
