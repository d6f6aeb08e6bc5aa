// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LanguageMenu.h"

#include <QVBoxLayout>
#include <algorithm>

#include "app/LanguageChoice.h"
#include "app/Settings.h"
#include "drawing/Fonts.h"
#include "text/Format.h"
#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
// The settings key is the catalog code, as --language takes it.
QFont NameFont(const char* code, int zoom) {
  QFont f = GothicFont(kWindowFontPx * zoom);
  f.setFamilies({QString::fromUtf8(GothicFamily(code)), QString::fromUtf8(GothicFamily(text::kJapanese))});
  return f;
}
}  // namespace

std::vector<std::string> OfferedLanguages() {
  std::vector<std::string> out = CataloguedLanguages(LocaleFolder(RunningExecutableFolder()));
  out.emplace_back(text::kJapanese);
  return out;
}

LanguageMenu::LanguageMenu(const std::vector<std::string>& available, const std::string& current, int zoom,
                           QWidget* parent)
    : QDialog(parent), note_(new QLabel(this)) {
  setWindowTitle(QString::fromStdString(Tr(kLanguageMenuTitle)));
  setFont(GothicFont(kWindowFontPx * zoom));
  auto* column = new QVBoxLayout(this);
  auto* ask = new QLabel(QString::fromStdString(Tr(kLanguageMenuAsk)), this);
  column->addWidget(ask);
  int number = 0;
  for (const text::KnownLanguage& l : text::kKnownLanguages) {
    ++number;
    auto* b = new QPushButton(QStringLiteral("%1  %2").arg(number).arg(QString::fromUtf8(l.name)), this);
    b->setFont(NameFont(l.code, zoom));
    b->setShortcut(QKeySequence(Qt::Key_0 + number));
    const bool offered = std::find(available.begin(), available.end(), l.code) != available.end();
    b->setEnabled(offered);
    b->setCheckable(true);
    b->setChecked(l.code == current);
    connect(b, &QPushButton::clicked, this, [this, code = std::string(l.code), name = l.name] { choose(code, name); });
    column->addWidget(b);
    buttons_.emplace_back(l.code, b);
  }
  note_->setObjectName(QStringLiteral("note"));
  note_->setWordWrap(true);
  // Room for the note from the start, the longest one on two lines or so: choosing a
  // language then leaves the menu as it is, at any zoom and on a small screen.
  const QFontMetrics fm(note_->font());
  QStringList notes;
  int widest = 0;
  for (const text::KnownLanguage& l : text::kKnownLanguages) {
    notes << QString::fromStdString(Format(Tr(kLanguageMenuNote), {l.name}));
    widest = std::max(widest, fm.horizontalAdvance(notes.back()));
  }
  note_->setMinimumWidth(widest * 3 / 5);
  int tallest = 0;
  for (const QString& n : notes) {
    note_->setText(n);
    tallest = std::max(tallest, note_->heightForWidth(note_->minimumWidth()));
  }
  note_->clear();
  note_->setMinimumHeight(tallest);
  column->addWidget(note_);
  auto* close = new QPushButton(QString::fromStdString(Tr("閉じる")), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(close);
}

QPushButton* LanguageMenu::button(const std::string& code) const {
  for (const auto& [c, b] : buttons_)
    if (c == code) return b;
  return nullptr;
}

void LanguageMenu::choose(const std::string& code, const char* name) {
  SaveLanguage(code);
  for (const auto& [c, b] : buttons_) b->setChecked(c == code);
  note_->setText(QString::fromStdString(Format(Tr(kLanguageMenuNote), {name})));
  // A word-wrapped label asks for its lines' height only for a width: should the note
  // take more than its room, the menu grows to hold it.
  adjustSize();
}

}  // namespace zolga::desktop
