// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's pictures into the folder given on the command line
// (normally the source tree's assets/). Every random choice uses a fixed seed,
// so two runs write the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "IndexedPng.h"
#include "Pictures.h"

namespace {

struct Output {
  const char* file;
  std::function<QImage()> draw;
};

// The frames' words in each further language, as its translators' house terms have them
// (po/GLOSSARY.md), and the face its script is drawn in.
struct FrameWords {
  const char* language;
  const char* family;
  const char* highKing;
  const char* king;
  const char* attacker;
  const char* defender;
};
constexpr FrameWords kFrameWords[] = {
    {"zh_CN", "Noto Sans CJK SC", "大王", "国王", "攻方", "守方"},
    {"zh_TW", "Noto Sans CJK TC", "大王", "國王", "攻方", "守方"},
    {"ko", "Noto Sans CJK KR", "대왕", "국왕", "공격측", "수비측"},
    {"de", "IPAPGothic", "Hochkönig", "König", "Angreifer", "Verteidiger"},
    {"fr", "IPAPGothic", "Haut-Roi", "Roi", "Attaquant", "Défenseur"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
    return 2;
  }
  // The labels need fonts, hence an application, but never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  std::vector<Output> outputs = {
      {"map.png", pictures::drawMap},
      {"faces.png", pictures::drawFaceSheet},
      {"ruler_frame.png", [] { return pictures::drawFrame(QStringLiteral("大王"), QStringLiteral("国王")); }},
      {"battle_frame.png",
       [] { return pictures::drawFrame(QStringLiteral("攻撃側"), QStringLiteral("守備側")); }},
      // The same frames for the English game: the leader of the force is its High King.
      {"ruler_frame_en.png",
       [] { return pictures::drawFrame(QStringLiteral("High King"), QStringLiteral("King")); }},
      {"battle_frame_en.png",
       [] { return pictures::drawFrame(QStringLiteral("Attacker"), QStringLiteral("Defender")); }},
      {"icon_32.png", [] { return pictures::drawIcon(32); }},
      {"icon_48.png", [] { return pictures::drawIcon(48); }},
      {"icon_64.png", [] { return pictures::drawIcon(64); }},
      {"icon_128.png", [] { return pictures::drawIcon(128); }},
      {"icon_256.png", [] { return pictures::drawIcon(256); }},
  };
  std::vector<std::string> names;  // the file names, alive while the outputs are
  names.reserve(2 * std::size(kFrameWords));
  for (const FrameWords& w : kFrameWords) {
    const QString family = QString::fromUtf8(w.family);
    names.push_back(std::string("ruler_frame_") + w.language + ".png");
    outputs.push_back({names.back().c_str(), [w, family] {
                         return pictures::drawFrame(QString::fromUtf8(w.highKing), QString::fromUtf8(w.king), family);
                       }});
    names.push_back(std::string("battle_frame_") + w.language + ".png");
    outputs.push_back({names.back().c_str(), [w, family] {
                         return pictures::drawFrame(QString::fromUtf8(w.attacker), QString::fromUtf8(w.defender),
                                                    family);
                       }});
  }
  for (const Output& out : outputs) {
    const QString path = dir.filePath(QString::fromLatin1(out.file));
    if (!pictures::savePng(out.draw(), path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
