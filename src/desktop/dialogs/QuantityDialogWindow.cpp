// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/QuantityDialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/Game.h"
#include "drawing/Fonts.h"
#include "drawing/WindowTitles.h"
#include "input/Keys.h"
#include "drawing/Placing.h"
#include "drawing/WindowLayout.h"
#include "router/Input.h"
#include "text/Translate.h"
#include "view/Dialogs.h"

namespace zolga::desktop {

namespace {
struct DialogLayout {
  PixelRect inner;
  const SliderRowLayout* rows;
  DialogButtonsLayout buttons;
  Qt::Alignment headingAlignment;
};

DialogLayout LayoutOf(DialogId d) {
  switch (d) {
    case DialogId::HEI: return {kSmallDialog, &kSmallDialogRow, kHeiButtons, Qt::AlignCenter};
    case DialogId::KOME: return {kSmallDialog, &kSmallDialogRow, kKomeButtons, Qt::AlignCenter};
    case DialogId::INPUT:
      return {kTransportDialog, kTransportRows.data(), kInputButtons, Qt::AlignLeft | Qt::AlignVCenter};
  }
  return {kSmallDialog, &kSmallDialogRow, kHeiButtons, Qt::AlignCenter};
}

// A desktop dialog's margin, at 1x: it keeps the texts off the window's edges and off "全部".
constexpr int kTextMargin = 6;

// The label reaches from its place to just short of its "全部" button; a text wider
// than that is drawn narrower.
PixelRect AmountLabelPlace(const SliderRowLayout& rl) {
  return {rl.label.x + kTextMargin, rl.label.y, rl.all.x - 2 * kTextMargin - rl.label.x, rl.label.h};
}

// A dotted line round the slider the keys move, drawn over it and letting the mouse through.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void setZoom(int zoom) {
    zoom_ = zoom;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), zoom_, Qt::DotLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    const qreal half = zoom_ / 2.0;
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }

 private:
  int zoom_ = 1;
};

QPushButton* MakeButton(const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}
}  // namespace

QuantityDialogWindow::QuantityDialogWindow(Game& g, DialogId d, std::function<void()> afterEvent, int zoom,
                                           QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      g_(g),
      id_(d),
      afterEvent_(std::move(afterEvent)) {
  const DialogLayout layout = LayoutOf(d);
  setWindowTitle(GameTitle());
  setWindowModality(Qt::ApplicationModal);
  layout_.follow([this, inner = layout.inner](int z) { setFixedSize(inner.w * z, inner.h * z); });
  layout_.setFont(this, GothicFont(kWindowFontPx));
  setSizeGripEnabled(false);

  heading_ = new BevelLabel(palette().window().color(), this);
  heading_->setText(QString::fromStdString(DialogHeading(d)));
  heading_->setAlignment(layout.headingAlignment);
  layout_.place(heading_, kDialogHeading);
  heading_->setTextIndent(kTextMargin - kBevelWidth);
  layout_.follow([this](int z) { heading_->setZoom(z); });

  const QuantityDialog& state = g.ui.dialog(d);
  for (int i = 0; i < static_cast<int>(state.rows.size()); ++i) {
    const SliderRowLayout& rl = layout.rows[i];
    Row row{};
    row.label = new FittedLabel(this);
    layout_.place(row.label, AmountLabelPlace(rl));
    row.all = MakeButton(QString::fromUtf8(Tr("全部")), this);
    layout_.place(row.all, rl.all);
    row.slider = new StepSlider(this);
    layout_.place(row.slider, rl.slider);
    // The label and "全部" reach a pixel into the slider's top: they are drawn over it, so
    // that a tall face's descenders and the button's lower edge stay whole.
    row.label->raise();
    row.all->raise();
    connect(row.slider, &QScrollBar::valueChanged, this, [this, i](int v) {
      SetSliderValue(g_, id_, i, v);
      afterEvent_();
    });
    connect(row.all, &QPushButton::clicked, this, [this, i] {
      SliderAll(g_, id_, i);
      afterEvent_();
    });
    rows_.push_back(row);
  }
  ok_ = MakeButton(QString::fromUtf8(Tr("ＯＫ")), this);
  layout_.place(ok_, layout.buttons.ok);
  cancel_ = MakeButton(QString::fromUtf8(Tr("中止")), this);
  layout_.place(cancel_, layout.buttons.cancel);
  connect(ok_, &QPushButton::clicked, this, [this] {
    DialogOk(g_, id_);
    afterEvent_();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    DialogCancel(g_, id_);
    afterEvent_();
  });
  focusFrame_ = new FocusFrame(this);
  mirror();
  setZoom(zoom);
}

void QuantityDialogWindow::setZoom(int zoom) {
  layout_.setZoom(zoom);
  static_cast<FocusFrame*>(focusFrame_)->setZoom(layout_.zoom());
  placeFocusFrame();
  if (isVisible()) CentreOnScreen(this);
}

void QuantityDialogWindow::placeFocusFrame() {
  const int focus = g_.ui.dialog(id_).focus;
  if (focus < 0 || focus >= static_cast<int>(rows_.size())) return;
  focusFrame_->setGeometry(rows_[static_cast<std::size_t>(focus)].slider->geometry());
  // Over the slider, but under the labels and "全部" that reach into its top, so that its
  // dots never run through their letters and edges.
  focusFrame_->raise();
  for (Row& row : rows_) {
    row.label->raise();
    row.all->raise();
  }
}

void QuantityDialogWindow::mirror() {
  const QuantityDialog& state = g_.ui.dialog(id_);
  const std::size_t n = std::min(rows_.size(), state.rows.size());
  for (std::size_t i = 0; i < n; ++i) {
    Row& row = rows_[i];
    const SliderRow& s = state.rows[i];
    if (s.label != row.text || row.label->text().isNull()) {
      row.text = s.label;
      row.label->setText(QString::fromStdString(s.label));
    }
    if (s.max != row.slider->maximum() || s.value != row.slider->value()) {
      // The core's values are the truth; setting them must not echo back as a move.
      const QSignalBlocker block(row.slider);
      row.slider->setRange(0, s.max);
      row.slider->setValue(s.value);
    }
  }
  placeFocusFrame();
}

void QuantityDialogWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  CentreOnScreen(this);
}

// The window system's close request leaves the dialog as it is: only OK and 中止 close
// it (Escape reaches 中止 through the key handler, not through here).
void QuantityDialogWindow::reject() {}

void QuantityDialogWindow::closeEvent(QCloseEvent* e) { e->ignore(); }

void QuantityDialogWindow::keyPressEvent(QKeyEvent* e) {
  const bool stroke = strokes_.press(*e);
  const int code = DialogKeyCode(e->key());
  // A held arrow or page key keeps moving the slider; OK, 中止 and Tab answer once.
  e->accept();
  if (code < 0 || (!stroke && (code == kKeyEnter || code == kKeyEscape || code == kKeyTab))) return;
  DialogKey(g_, id_, code, e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
  afterEvent_();
}

void QuantityDialogWindow::keyReleaseEvent(QKeyEvent* e) {
  e->accept();
  strokes_.release(*e);
}

// Tab moves the core's focus, not Qt's.
bool QuantityDialogWindow::focusNextPrevChild(bool) { return false; }

}  // namespace zolga::desktop
