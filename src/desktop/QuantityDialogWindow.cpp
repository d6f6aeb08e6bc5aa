/*
 * Shows one of the game's quantity dialogs as an application-modal window whose real values live
 * in the core's QuantityDialog, not in the widgets. Clicks, slider moves and keys call the core's
 * functions and then afterEvent_; mirror() copies the core's state back into labels, sliders and
 * focus frame. OK and 中止 only tell the core, and nothing here closes the window.
 */
#include "desktop/QuantityDialogWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "base/Game.h"
#include "desktop/Bevel.h"
#include "desktop/Fonts.h"
#include "desktop/Keys.h"
#include "desktop/Placing.h"
#include "desktop/WindowLayout.h"
#include "router/Input.h"
#include "view/Dialogs.h"

namespace zolga::desktop {

namespace {
struct DialogLayout {
  PixelRect inner;
  // Points at the first of one or more row layouts. The length is not kept, so there must be at
  // least as many as the core's dialog has rows.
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
  // Reached only for a value without a case above. With no default label, compilers can warn when
  // an enumerator is left out.
  return {kSmallDialog, &kSmallDialogRow, kHeiButtons, Qt::AlignCenter};
}

// A dotted line round the slider the keys move, drawn over it and letting the mouse through.
class FocusFrame : public QWidget {
 public:
  explicit FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no background painted, the slider stays visible inside the dotted line.
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A 1-pixel pen draws one pixel beyond the rectangle's width and height, so both shrink by one
    // to keep the right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

QPushButton* MakeButton(const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  // Without focus or a default button, keys go to the window's keyPressEvent and QDialog has no
  // button to press by itself on Enter.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}
}  // namespace

QuantityDialogWindow::QuantityDialogWindow(Game& g, DialogId d, std::function<void()> afterEvent, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      g_(g),
      id_(d),
      afterEvent_(std::move(afterEvent)) {
  const DialogLayout layout = LayoutOf(d);
  setWindowTitle(QString::fromUtf8(kDialogTitle));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(layout.inner.w, layout.inner.h);
  setFont(GothicFont(kWindowFontPx));
  setSizeGripEnabled(false);

  auto* heading = new BevelLabel(palette().window().color(), this);
  heading->setText(QString::fromStdString(DialogHeading(d)));
  heading->setAlignment(layout.headingAlignment);
  Place(heading, kDialogHeading);
  heading_ = heading;

  const QuantityDialog& state = g.ui.dialog(d);
  for (int i = 0; i < static_cast<int>(state.rows.size()); ++i) {
    const SliderRowLayout& rl = layout.rows[i];
    Row row{};
    row.label = new QLabel(this);
    row.label->setTextFormat(Qt::PlainText);
    // Only the position is set here; mirror() sizes the label to its text.
    row.label->move(rl.label.x, rl.label.y);
    row.all = MakeButton(QStringLiteral("全部"), this);
    Place(row.all, rl.all);
    row.slider = new QScrollBar(Qt::Horizontal, this);
    Place(row.slider, rl.slider);
    row.slider->setFocusPolicy(Qt::NoFocus);
    row.slider->setSingleStep(1);
    row.slider->setPageStep(10);
    // While the thumb is dragged the label keeps its text; letting go sets the value.
    row.slider->setTracking(false);
    // i is captured by value and indexes the core's rows, so rows_ must keep the same order.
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
  ok_ = MakeButton(QStringLiteral("ＯＫ"), this);
  Place(ok_, layout.buttons.ok);
  cancel_ = MakeButton(QStringLiteral("中止"), this);
  Place(cancel_, layout.buttons.cancel);
  connect(ok_, &QPushButton::clicked, this, [this] {
    DialogOk(g_, id_);
    afterEvent_();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    DialogCancel(g_, id_);
    afterEvent_();
  });
  focusFrame_ = new FocusFrame(this);
  // Needs rows_ and focusFrame_ in place, so it comes last.
  mirror();
}

void QuantityDialogWindow::mirror() {
  const QuantityDialog& state = g_.ui.dialog(id_);
  // The smaller count keeps the index inside both lists if the core's rows no longer match those
  // the window was built with.
  const std::size_t n = std::min(rows_.size(), state.rows.size());
  for (std::size_t i = 0; i < n; ++i) {
    Row& row = rows_[i];
    const SliderRow& s = state.rows[i];
    // row.text starts empty, so an empty first label would look unchanged; the null text of a
    // fresh QLabel still lets it through.
    if (s.label != row.text || row.label->text().isNull()) {
      row.text = s.label;
      row.label->setText(QString::fromStdString(s.label));
      row.label->adjustSize();
    }
    if (s.max != row.slider->maximum() || s.value != row.slider->value()) {
      // The core's values are the truth; setting them must not echo back as a move.
      const QSignalBlocker block(row.slider);
      // The range goes first because a scroll bar clamps its value to the current range: moving
      // from 0–50 to 0–80 with value 70, the other order would stop at 50.
      row.slider->setRange(0, s.max);
      row.slider->setValue(s.value);
    }
  }
  // A focus outside the rows leaves the frame where it was.
  if (state.focus >= 0 && state.focus < static_cast<int>(rows_.size())) {
    // Slider and frame are both children of this window, so the geometry can be copied without
    // converting coordinates.
    focusFrame_->setGeometry(rows_[static_cast<std::size_t>(state.focus)].slider->geometry());
    focusFrame_->raise();
  }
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
  const int code = DialogKeyCode(e->key());
  // A held arrow or page key keeps moving the slider; OK and 中止 answer once.
  if (code < 0 || (e->isAutoRepeat() && (code == kKeyEnter || code == kKeyEscape || code == kKeyTab))) {
    // Accepting an unused key keeps it from travelling on to the parent widget.
    e->accept();
    return;
  }
  e->accept();
  // Qt reports Shift+Tab as Key_Backtab, so that key counts as shifted whatever the modifiers say.
  DialogKey(g_, id_, code, e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
  afterEvent_();
}

// Tab moves the core's focus, not Qt's.
bool QuantityDialogWindow::focusNextPrevChild(bool) { return false; }

}  // namespace zolga::desktop
