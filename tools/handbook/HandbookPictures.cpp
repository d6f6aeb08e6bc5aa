// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the handbook's screenshots with the game's own window, offscreen: the title, the
// first turn of the user's country, the hire dialog, a day of battle and the staff roll,
// in each language. The game is seeded and the type's rendering pinned, so the pictures
// come out the same at every run.
//
//   handbook_pictures <folder>                      writes <folder>/<moment>-<language>.png
//   handbook_pictures --compare <fresh> <committed> whether the committed ones are still true
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "base/Phases.h"
#include "base/Random.h"
#include "battle/Battle.h"
#include "desktop/DesktopGame.h"
#include "app/PictureFiles.h"
#include "app/UserFolders.h"
#include "drawing/Fonts.h"
#include "model/World.h"
#include "router/Input.h"
#include "support/TestGame.h"
#include "text/Language.h"
#include "text/Translate.h"
#include "view/Dialogs.h"
#include "PictureCompare.h"

using namespace zolga;
using namespace zolga::desktop;

namespace {

// Lets the game run (its timers and waits) until `done`; false after a generous limit.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 60000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

class Session {
 public:
  Session(Pictures pictures, const std::string& saves) : game_(std::move(pictures), music_, effect_, platform_) {
    platform_.folder = ZOLGA_ASSETS_DIR;
    platform_.saves = saves;
    game_.game().io.random = &random_;
    game_.load();
    game_.window().show();
    RunUntil([&] { return game_.window().isVisible(); });
  }
  Game& g() { return game_.game(); }
  DesktopGame& game() { return game_; }
  void click(FrameId f, int i) { game_.buttonClicked(f, i); }
  void pickCountry(int c) {
    const MarkerPos m = MarkerTable[static_cast<std::size_t>(c)];
    game_.mapMoved(m.x + 4, m.y + 4);
    game_.mapPressed(true, m.x + 4, m.y + 4);
  }
  // Plays on to the user's turn in `country`: "時機を待つ" in his other countries, OK and
  // "戦闘しろ" wherever the game asks, whatever the computer does meanwhile.
  bool playToTurnOf(int country) {
    return RunUntil([&] {
      const GameState& s = g().s;
      if (g().ui.okVisible) {
        game_.okClicked();
      } else if (s.phase == phase::Command && s.currentCountry == country) {
        return true;
      } else if (s.phase == phase::Command) {
        click(fraKUNI, 3);
      } else if (s.phase == phase::AttackerOrder || s.phase == phase::DefenderOrder) {
        if (g().ui.frame(fraIKUSA).visible) click(fraIKUSA, 0);
      }
      return false;
    });
  }

 private:
  // The devices play nothing: the pictures need no sound.
  test::FakeMusic music_;
  test::FakeEffect effect_;
  test::FakePlatform platform_;
  // The seed the pictures are drawn with; another one would show other figures.
  SeededRandom random_{[] { return 20261221u; }};
  DesktopGame game_;
};

bool Save(const QImage& img, const QString& folder, const char* moment, const std::string& language) {
  const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(moment), QString::fromStdString(language));
  // No time stamp or gamma in the file: the same picture gives the same bytes.
  if (img.convertToFormat(QImage::Format_RGB32).save(path, "PNG")) return true;
  std::fprintf(stderr, "handbook_pictures: cannot write %s\n", path.toStdString().c_str());
  return false;
}

bool Draw(const std::string& language, const QString& folder) {
  if (language != text::kJapanese && !text::UseLanguage(language, ZOLGA_LOCALE_DIR)) {
    std::fprintf(stderr, "handbook_pictures: no catalog for %s\n", language.c_str());
    return false;
  }
  Pictures pictures;
  if (const auto problem = LoadPictures(ZOLGA_ASSETS_DIR, pictures, language)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return false;
  }
  QTemporaryDir saves;
  Session s(std::move(pictures), saves.path().toStdString());
  MainWindow& w = s.game().window();
  bool ok = Save(w.grab().toImage(), folder, "title", language);

  // Scenario 1, the force of country 1, the first level: country 1 moves first.
  s.click(fraMODE, 0);
  s.click(fraSENA, 0);
  s.pickCountry(0);
  s.click(fraKAHI, 0);
  s.click(fraLV, 0);
  if (!s.playToTurnOf(0)) return false;
  ok = Save(w.grab().toImage(), folder, "ruler", language) && ok;

  s.click(fraKUNI, 1);
  s.click(fraGUNZI, 1);
  SetSliderValue(s.g(), DialogId::HEI, 0, 50);
  s.game().refresh();
  QuantityDialogWindow* hire = s.game().dialogWindow(DialogId::HEI);
  if (hire == nullptr) return false;
  ok = Save(hire->grab().toImage(), folder, "hire", language) && ok;
  DialogCancel(s.g(), DialogId::HEI);
  s.game().refresh();
  s.click(fraGUNZI, 3);

  // Country 5 invades its neighbour country 4 of the grey force.
  constexpr int kAttacker = 4;
  constexpr int kTarget = 3;
  if (!s.playToTurnOf(kAttacker)) return false;
  s.click(fraKUNI, 1);
  s.click(fraGUNZI, 0);
  s.click(fraKAHI, 0);
  s.pickCountry(kTarget);
  s.click(fraKAHI, 0);
  s.game().okClicked();
  if (s.g().s.phase != phase::AttackerOrder) return false;
  s.game().refresh();
  ok = Save(w.grab().toImage(), folder, "battle", language) && ok;

  // The land united: every country given to the user's force, the attacker withdraws, and
  // the end of the turn finds the victory; the staff roll opens with its first page.
  for (Country& c : s.g().s.countries) c.owner = s.g().s.playerForce;
  s.click(fraIKUSA, Retreat);
  s.game().okClicked();
  if (!RunUntil([&] { return s.g().s.phase == phase::Victory + 1; })) return false;
  // The pointer off the markers, so that no country's number stands over the face.
  s.game().mapMoved(1, 1);
  return Save(w.grab().toImage(), folder, "staffroll", language) && ok;
}

// The committed pictures against fresh ones: the same pictures, each of the same size and
// equal within a shade at every pixel (see PictureCompare.h).
int Compare(const QString& fresh, const QString& committed) {
  const QStringList names = QDir(fresh).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  const QStringList kept = QDir(committed).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
  int stale = 0;
  if (names != kept) {
    std::fprintf(stderr, "the pictures drawn are %s, the committed ones %s\n", names.join(' ').toStdString().c_str(),
                 kept.join(' ').toStdString().c_str());
    ++stale;
  }
  for (const QString& name : names) {
    const QImage a(fresh + QLatin1Char('/') + name);
    const QImage b(committed + QLatin1Char('/') + name);
    const handbook::PictureDifference d = handbook::Difference(a, b);
    if (!d.sameSize) {
      std::fprintf(stderr, "%s: %dx%d drawn, %dx%d committed\n", name.toStdString().c_str(), a.width(), a.height(),
                   b.width(), b.height());
      ++stale;
    } else if (d.off > 0) {
      std::fprintf(stderr, "%s: %lld pixels differ, within %dx%d at (%d, %d); draw the pictures anew (the target handbook-pictures)\n",
                   name.toStdString().c_str(), d.off, d.where.width(), d.where.height(), d.where.x(), d.where.y());
      ++stale;
    }
  }
  return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--compare")) {
    QCoreApplication app(argc, argv);
    return Compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  if (argc != 3 && argc != 2) {
    std::fprintf(stderr, "usage: handbook_pictures <folder> [language]\n       handbook_pictures --compare <fresh> <committed>\n");
    return 2;
  }
  // The type drawn the same on every machine: hinting and antialiasing pinned, and no
  // scale or theme of the user's.
  qputenv("FONTCONFIG_FILE", ZOLGA_PICTURES_FONTS);
  for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME",
                        "QT_STYLE_OVERRIDE"})
    qunsetenv(v);
  NameTheApplication();
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  KeepLargeTypeBold();
  QApplication app(argc, argv);
  QApplication::setFont(GothicFont(kWindowFontPx));
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // The language is chosen once a run: a run without one draws every language the game
  // knows, each in a run of its own, so that every handbook shows its own words.
  if (argc == 3) return Draw(argv[2], folder) ? 0 : 1;
  for (const text::KnownLanguage& language : text::kKnownLanguages) {
    const int status =
        QProcess::execute(QCoreApplication::applicationFilePath(), {folder, QString::fromLatin1(language.code)});
    if (status != 0) return 1;
  }
  return 0;
}
