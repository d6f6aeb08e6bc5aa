// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "drawing/FittedText.h"
#include "drawing/Fonts.h"
#include "input/Keys.h"
#include "drawing/Placing.h"
#include "drawing/WindowLayout.h"
#include "drawing/WindowTitles.h"
#include "text/Translate.h"
#include "window/LanguageMenu.h"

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
                                    [this](bool left, int x, int y) { events_.mapPressed(left, x, y); },
                                    [this] { events_.mapLeft(); }},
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

MainWindow::~MainWindow() {
  for (MenuFrame* f : frames_)
    if (f != nullptr) f->onPointed({});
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
  followMapFocus(ui.aids.mapFocus >= 0);
  if (!mapShown_ || ui.mapRefreshes != mapRefreshes_) {
    mapShown_ = true;
    mapRefreshes_ = ui.mapRefreshes;
    picMAIN_->showSurface(ui.picMAIN);
  }
}

void MainWindow::followMapFocus(bool onMap) {
  // Where the game waits for a pick the map takes the keyboard, so that a reader follows
  // its countries; once the pick is over the window keeps it until Tab hands it to a
  // button, as after any menu.
  const bool held = focusWidget() == picMAIN_;
  if (onMap == held) return;
  picMAIN_->setFocusPolicy(onMap ? Qt::ClickFocus : Qt::NoFocus);
  if (onMap) {
    picMAIN_->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
}

bool MainWindow::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab move the map's focus through the countries while it holds the
  // keyboard; they come to the key handler as keys.
  if (focusWidget() == picMAIN_) return false;
  return QWidget::focusNextPrevChild(next);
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

void MainWindow::showLanguageMenu() {
  // Over whatever modal dialog is open, as the help is.
  QWidget* modal = QApplication::activeModalWidget();
  if (languageMenu_) languageMenu_->close();
  languageMenu_ = new LanguageMenu(OfferedLanguages(), text::CurrentLanguage(), layout_.zoom(),
                                   modal != nullptr ? modal : this);
  languageMenu_->setAttribute(Qt::WA_DeleteOnClose);
  languageMenu_->open();
}

void MainWindow::placeHelp() {
  // Inside the game, a margin of the game left all round, so that it never covers more
  // than the game's own window.
  const int inset = kHandbookInset * layout_.zoom();
  help_->fitInside(gameArea().adjusted(inset, inset, -inset, -inset));
}

void MainWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!centredOnce_ && !fullScreen_) {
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
  // A held key acts once, the player's aids on its press, the game's keys on its release.
  if (!strokes_.press(*e)) return;
  switch (AidKeyOf(e->key(), e->modifiers())) {
    case AidKey::Chronicle: return events_.chronicleRequested();
    case AidKey::Standings: return events_.standingsRequested();
    case AidKey::NewGame: return events_.newGameRequested();
    case AidKey::None: break;
  }
}

void MainWindow::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  if (!strokes_.release(*e)) return;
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
