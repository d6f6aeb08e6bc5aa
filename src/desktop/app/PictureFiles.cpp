// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <array>

#include "text/Format.h"
#include "text/Language.h"
#include "text/Translate.h"

namespace zolga::desktop {

namespace {
struct PictureFile {
  const char* stem;
  bool labelled;  // carries words, so there is one picture per language
  int width;
  int height;
  Surface Pictures::*slot;
};

constexpr std::array<PictureFile, 4> kPictures = {{
    {"map", false, 320, 240, &Pictures::map},
    {"faces", false, 640, 448, &Pictures::faces},
    {"ruler_frame", true, 130, 80, &Pictures::rulerFrame},
    {"battle_frame", true, 130, 80, &Pictures::battleFrame},
}};

constexpr std::array<const char*, 5> kIcons = {"icon_32.png", "icon_48.png", "icon_64.png", "icon_128.png",
                                               "icon_256.png"};

// The Japanese frames are the plain names; a translated game reads "<stem>_<language>.png",
// or the English frames where its language has none of its own.
std::string FileName(const PictureFile& f, const std::string& folder, const std::string& language) {
  if (!f.labelled || language == text::kJapanese) return std::string(f.stem) + ".png";
  const std::string own = std::string(f.stem) + "_" + language + ".png";
  if (language == text::kEnglish || QFileInfo::exists(QString::fromStdString(folder + own))) return own;
  return std::string(f.stem) + "_" + text::kEnglish + ".png";
}
}  // namespace

Surface SurfaceFromImage(const QImage& img) {
  const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  Surface s(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) s.set(x, y, line[x] & 0xFFFFFFu);
  }
  return s;
}

std::optional<std::string> LoadPictures(const std::string& folder, Pictures& out, const std::string& language) {
  for (const PictureFile& f : kPictures) {
    const std::string name = FileName(f, folder, language);
    const std::string path = folder + name;
    const QString qpath = QString::fromStdString(path);
    if (!QFileInfo::exists(qpath))
      // TRANSLATORS: %1$s is the picture's file name, %2$s the whole path of the file.
      return Format(Tr("ゾルガを起動できません。\n絵のファイル「%1$s」が見つかりません。\n%2$s"), {name, path});
    QImageReader reader(qpath);
    const QImage img = reader.read();
    if (img.isNull())
      return Format(Tr("ゾルガを起動できません。\n絵のファイル「%1$s」が壊れています。\n%2$s"), {name, path});
    if (img.width() != f.width || img.height() != f.height)
      // TRANSLATORS: %2$s×%3$s is the size the picture must have, %4$s×%5$s the size it has, in pixels.
      return Format(Tr("ゾルガを起動できません。\n"
                       "絵のファイル「%1$s」の大きさが違います（%2$s×%3$sであるべきところ、%4$s×%5$s）。\n%6$s"),
                    {name, std::to_string(f.width), std::to_string(f.height), std::to_string(img.width()),
                     std::to_string(img.height()), path});
    out.*(f.slot) = SurfaceFromImage(img);
  }
  return std::nullopt;
}

QIcon LoadIcon(const std::string& folder) {
  QIcon icon;
  for (const char* name : kIcons) {
    const QString path = QString::fromStdString(folder + name);
    const QImage img(path);
    if (!img.isNull()) icon.addPixmap(QPixmap::fromImage(img));
  }
  return icon;
}

}  // namespace zolga::desktop
