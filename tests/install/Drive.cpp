// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the installed game by the install check, this plays a user: at the
// title it loads slot 1, at the first turn it saves into slot 2, then it closes the
// window. Each step is reported on standard output. The game itself carries no test code.
// With ZOLGA_DRIVE_LANG=en it reads and presses the English game's captions; with
// ZOLGA_DRIVE_CONTINUE=1 it resumes the autosave through Continue instead of loading.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void Say(const QString& line) {
  std::printf("drive: %s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

[[noreturn]] void GiveUp(const QString& why) {
  Say("gave up: " + why);
  std::_Exit(3);
}

QPushButton* ShownButton(const QString& caption) {
  for (QWidget* w : QApplication::allWidgets()) {
    auto* b = qobject_cast<QPushButton*>(w);
    if (b != nullptr && b->isVisible() && b->isEnabled() && b->text() == caption) return b;
  }
  return nullptr;
}

bool LabelShows(const QString& text) {
  for (QWidget* w : QApplication::allWidgets()) {
    auto* l = qobject_cast<QLabel*>(w);
    if (l != nullptr && l->isVisible() && l->text() == text) return true;
  }
  return false;
}

QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// Clicks from the event loop, so that a message box the click opens does not run its
// loop inside this driver's timer.
void ClickLater(QAbstractButton* b) { QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection); }

// One step: true once its condition holds and it has acted.
using Step = std::function<bool()>;

Step PressWhenShown(const QString& caption, const QString& report = {}) {
  return [=] {
    QPushButton* b = ShownButton(caption);
    if (b == nullptr) return false;
    if (!report.isEmpty()) Say(report);
    ClickLater(b);
    return true;
  };
}

bool Continuing() {
  const char* c = std::getenv("ZOLGA_DRIVE_CONTINUE");
  return c != nullptr && QString::fromUtf8(c) == QStringLiteral("1");
}

// Where the one expected message box, the save's report, is answered.
const std::size_t kSaveReportStep = Continuing() ? 4 : 5;

// The texts the user looks for: the title's prompt, then the buttons in the order pressed.
struct Captions {
  QString title, load, slot1, save, slot2, resume;
};
Captions CaptionsOfTheGame() {
  const char* lang = std::getenv("ZOLGA_DRIVE_LANG");
  if (lang != nullptr && QString::fromUtf8(lang) == QStringLiteral("en"))
    return {QStringLiteral("Choose a mode"), QStringLiteral("Load game"), QStringLiteral("File 1"),
            QStringLiteral("Save"), QStringLiteral("File 2"), QStringLiteral("Continue")};
  return {QStringLiteral("モードを選択してください"), QStringLiteral("データロード"), QStringLiteral("ファイル１"),
          QStringLiteral("記録"), QStringLiteral("ファイル２"),
          QStringLiteral("続きから")};
}

void StartDriving() {
  static const Captions c = CaptionsOfTheGame();
  static const std::vector<Step> steps = [] {
    std::vector<Step> s = {[] {
      if (!LabelShows(c.title)) return false;
      Say("title");
      return true;
    }};
    if (Continuing()) {
      s.push_back(PressWhenShown(c.resume, "continue"));
    } else {
      s.push_back(PressWhenShown(c.load));
      s.push_back(PressWhenShown(c.slot1));
    }
    const std::vector<Step> rest = {
      PressWhenShown(c.save, "turn"),
      PressWhenShown(c.slot2),
      [] {
        QMessageBox* box = OpenBox();
        if (box == nullptr) return false;
        Say("box: " + box->text());
        ClickLater(box->button(QMessageBox::Ok));
        return true;
      },
      [] {
        if (OpenBox() != nullptr) return false;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) w->close();
        Say("closed");
        return true;
      },
    };
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
  }();
  static std::size_t next = 0;
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll] {
    // A box the user did not ask for (a failed load, a failed copy) ends the drive.
    if (QMessageBox* box = OpenBox(); box != nullptr && next != kSaveReportStep) GiveUp("unexpected box: " + box->text());
    if (next < steps.size() && steps[next]()) ++next;
    if (next == steps.size()) poll->stop();
  });
  poll->start(20);
  QTimer::singleShot(30000, qApp, [] { GiveUp(QString("still at step %1 after 30 s").arg(next)); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriving)
