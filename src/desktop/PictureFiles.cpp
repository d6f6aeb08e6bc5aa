/*
 * Reads the game's pictures from a folder into Pictures, and the window icon from several sizes.
 * LoadPictures walks a table that pairs a file name and its exact size with the member to fill,
 * and stops at the first bad file with a message for the player. LoadIcon skips what it cannot
 * read and reports nothing.
 */
#include "desktop/PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <array>

namespace zolga::desktop {

namespace {
struct PictureFile {
  const char* name;
  int width;
  int height;
  // A pointer to member lets one loop fill a different Surface of the same Pictures for each table
  // row.
  Surface Pictures::*slot;
};

constexpr std::array<PictureFile, 4> kPictures = {{
    {"map.png", 320, 240, &Pictures::map},
    {"faces.png", 640, 448, &Pictures::faces},
    {"ruler_frame.png", 130, 80, &Pictures::rulerFrame},
    {"battle_frame.png", 130, 80, &Pictures::battleFrame},
}};

constexpr std::array<const char*, 5> kIcons = {"icon_32.png", "icon_48.png", "icon_64.png", "icon_128.png",
                                               "icon_256.png"};

std::string Problem(const PictureFile& f, const std::string& path, const std::string& what) {
  return std::string("ゾルガを起動できません。\n絵のファイル「") + f.name + "」" + what + "\n" + path;
}
}  // namespace

Surface SurfaceFromImage(const QImage& img) {
  // RGB32 makes a pixel one 32-bit QRgb whatever the file's own depth; the cast of the scan line
  // relies on it.
  const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  Surface s(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // The mask drops the top byte, so 0xFF102030 is stored as 0x102030.
    for (int x = 0; x < rgb.width(); ++x) s.set(x, y, line[x] & 0xFFFFFFu);
  }
  return s;
}

// folder is joined to the name as it is, so it must end in a separator. After a failure, pictures
// earlier in the table have already been replaced in out.
std::optional<std::string> LoadPictures(const std::string& folder, Pictures& out) {
  for (const PictureFile& f : kPictures) {
    const std::string path = folder + f.name;
    const QString qpath = QString::fromStdString(path);
    if (!QFileInfo::exists(qpath)) return Problem(f, path, "が見つかりません。");
    QImageReader reader(qpath);
    const QImage img = reader.read();
    if (img.isNull()) return Problem(f, path, "が壊れています。");
    if (img.width() != f.width || img.height() != f.height)
      return Problem(f, path, ("の大きさが違います（" + std::to_string(f.width) + "×" + std::to_string(f.height) +
                               "であるべきところ、" + std::to_string(img.width()) + "×" +
                               std::to_string(img.height()) + "）。")
);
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
