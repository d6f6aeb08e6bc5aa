/*
 * Builds the list of controls as a grid of two columns, keys on the left and their meaning on the
 * right, with the chronicle button and the close button below. The constructor makes every widget
 * once from HelpLines() and ends in setZoom, the same path a later change of zoom takes.
 */
#include "desktop/HelpWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/Fonts.h"

namespace zolga::desktop {

const std::vector<HelpLine>& HelpLines() {
  static const std::vector<HelpLine> lines = {
      {"マウス（左）", "ボタンを押す・地図の国を選ぶ"},
      {"マウス（右）", "国を選ばずにメニューへ戻る"},
      {"1～9", "表示中のメニューのボタン（上段の数字・テンキー）"},
      {"Enter", "ＯＫボタン"},
      {"Ctrl＋＋", "拡大（Ctrl＋＝・テンキーの＋でも）"},
      {"Ctrl＋－", "縮小（テンキーの－でも）"},
      {"Ctrl＋0", "元の大きさ"},
      {"F11", "全画面表示の切り替え"},
      {"M", "音を消す・戻す"},
      {"国の番号", "地図で国を選ぶとき、その国を選ぶ（1桁はEnterで、2桁はそのまま）"},
      {"Esc", "地図の右クリックと同じ・数量の画面では中止"},
      {"Tab", "数量の画面で次のつまみへ（Shift＋Tabで前へ）"},
      {"←→↑↓", "数量の画面で1ずつ（PageUp・PageDownで10ずつ）"},
      {"End・Home", "数量の画面で全部・0"},
      {"F2", "これまでの出来事"},
      {"Ctrl＋N", "ゲームをやめてタイトルへ戻る（確かめてから）"},
      {"F1", "この説明"},
  };
  return lines;
}

HelpWindow::HelpWindow(int zoom, std::function<void()> openChronicle, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromUtf8(kHelpTitle));
  // Closing deletes the window, so it must be created with new, and a plain pointer to it dangles
  // once the player has closed it.
  setAttribute(Qt::WA_DeleteOnClose);
  layout_.setFont(this, GothicFont(kWindowFontPx));
  // The grid takes its margins and spacing from the style, which grows with the zoom.
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const HelpLine& l : HelpLines()) {
    for (const char* text : {l.keys, l.does}) {
      auto* label = new QLabel(QString::fromUtf8(text), this);
      label->setTextFormat(Qt::PlainText);
      // The count of labels so far picks the column: the third label finds 2 in the list and goes
      // to column 0 of row 1. The label must therefore be appended after it is placed.
      grid->addWidget(label, row, static_cast<int>(labels_.size() % 2));
      labels_.push_back(label);
    }
    ++row;
  }
  auto* chronicle = new QPushButton(QString::fromUtf8(kHelpChronicle), this);
  // Push buttons in a QDialog are auto-default, and Enter would press one of them.
  chronicle->setAutoDefault(false);
  connect(chronicle, &QPushButton::clicked, this, [open = std::move(openChronicle)] {
    if (open) open();
  });
  grid->addWidget(chronicle, row, 0, Qt::AlignHCenter);
  chronicle_ = chronicle;
  auto* close = new QPushButton(QString::fromUtf8(kHelpClose), this);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  grid->addWidget(close, row, 1, Qt::AlignHCenter);
  close_ = close;
  // The window keeps to the size the grid asks for, so it follows the zoom and cannot be resized
  // by hand.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  setZoom(zoom);
}

void HelpWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

}  // namespace zolga::desktop
