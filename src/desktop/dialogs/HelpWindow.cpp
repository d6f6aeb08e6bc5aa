// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/HelpWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "drawing/Fonts.h"
#include "drawing/WindowTitles.h"
#include "text/Translate.h"

namespace zolga::desktop {

// The table is built on the first call and kept, so the reference stays valid for later callers.
const std::vector<HelpLine>& HelpLines() {
  // TRANSLATORS: the help window (F1): a key or button, then what it does.
  static const std::vector<HelpLine> lines = {
      {N_("マウス（左）"), N_("ボタンを押す・地図の国を選ぶ")},
      {N_("マウス（右）"), N_("国を選ばずにメニューへ戻る")},
      {N_("1～9"), N_("表示中のメニューのボタン（上段の数字・テンキー）")},
      {N_("Enter"), N_("ＯＫボタン")},
      {N_("Ctrl＋＋"), N_("拡大（Ctrl＋＝・テンキーの＋でも）")},
      {N_("Ctrl＋－"), N_("縮小（テンキーの－でも）")},
      {N_("Ctrl＋0"), N_("元の大きさ")},
      {N_("F11"), N_("全画面表示の切り替え")},
      {N_("M"), N_("音を消す・戻す")},
      {N_("F4"), N_("画面下の助言欄を隠す・出す")},
      {N_("国の番号"), N_("地図で国を選ぶとき、その国を選ぶ（1桁はEnterで、2桁はそのまま）")},
      {N_("Esc"), N_("地図の右クリックと同じ・数量の画面では中止")},
      {N_("Tab"), N_("数量の画面で次のつまみへ（Shift＋Tabで前へ）")},
      {N_("←→↑↓"), N_("数量の画面で1ずつ（PageUp・PageDownで10ずつ）")},
      {N_("End・Home"), N_("数量の画面で全部・0")},
      {N_("Tab・スペース"), N_("メニューのボタンを順に選び、スペースで押す（Shift＋Tabで前へ）")},
      {N_("地図の白い旗"), N_("その国は停戦中で攻め込めない（数字は停戦の残り月数）")},
      {N_("F2"), N_("これまでの出来事を見る")},
      {N_("F3"), N_("戦況（国の一覧と推移）")},
      {N_("Ctrl＋N"), N_("ゲームをやめてタイトルへ戻る（確かめてから）")},
      {N_("F1"), N_("この説明")},
  };
  return lines;
}

HelpWindow::HelpWindow(int zoom, std::function<void()> openChronicle, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(SideWindowTitle(kHelpTitle));
  // Closing deletes the window, so it must be created with new and not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  layout_.setFont(this, GothicFont(kWindowFontPx));
  // The grid takes its margins and spacing from the style, which grows with the zoom.
  auto* grid = new QGridLayout(this);
  int row = 0;
  for (const HelpLine& l : HelpLines()) {
    for (const char* text : {l.keys, l.does}) {
      auto* label = new QLabel(QString::fromUtf8(Tr(text)), this);
      // Without this the label would guess the format and could take a text with tags in it for
      // rich text.
      label->setTextFormat(Qt::PlainText);
      // The number of labels so far picks the column: an even count puts the keys in column 0, an
      // odd one their meaning in column 1. The label must therefore be added to labels_ only after
      // it is placed, and nothing else may go into that list.
      grid->addWidget(label, row, static_cast<int>(labels_.size() % 2));
      labels_.push_back(label);
    }
    // After the loop row equals the number of lines, which puts both buttons in the row below the
    // last one.
    ++row;
  }
  auto* chronicle = new QPushButton(QString::fromUtf8(Tr(kHelpChronicle)), this);
  // Buttons in a dialog are auto-default otherwise, and Enter would press one of them.
  chronicle->setAutoDefault(false);
  connect(chronicle, &QPushButton::clicked, this, [open = std::move(openChronicle)] {
    // An empty function is allowed and makes the button do nothing; calling it unchecked would
    // throw.
    if (open) open();
  });
  grid->addWidget(chronicle, row, 0, Qt::AlignHCenter);
  chronicle_ = chronicle;
  auto* close = new QPushButton(QString::fromUtf8(Tr(kHelpClose)), this);
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  grid->addWidget(close, row, 1, Qt::AlignHCenter);
  close_ = close;
  // Ties the window to the size its contents ask for: it follows when the type grows or shrinks,
  // and the user cannot resize it.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  setZoom(zoom);
}

void HelpWindow::setZoom(int zoom) { layout_.setZoom(zoom); }

}  // namespace zolga::desktop
