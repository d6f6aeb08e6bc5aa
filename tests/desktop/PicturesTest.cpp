// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pictures read from the game folder, and the folder itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <utility>

#include "desktop/DesktopPorts.h"
#include "app/PictureFiles.h"

namespace zolga {
namespace {

namespace fs = std::filesystem;

// A picture's file name and the exact size in pixels at which it must load.
struct PictureFile {
  const char* name;
  int width, height;
};
// The order matters: PicturesLoadPixelForPixel pairs these entries by index with its list of
// surfaces.
constexpr PictureFile kFiles[] = {
    {"map.png", 320, 240}, {"faces.png", 640, 448}, {"ruler_frame.png", 130, 80}, {"battle_frame.png", 130, 80}};

// A game folder with all four pictures, each with pixels of its own.
class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char tmpl[] = "/tmp/zolga-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // The slash stays on the end, since file names are appended to the folder as they are.
    dir = std::string(tmpl) + "/";
    for (const PictureFile& f : kFiles) Write(f, f.width, f.height);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Red and green follow the position and blue also depends on the listed width, so a shifted or
  // swapped row or column shows. At (0, 0) blue is the width modulo 256: 64 for the map, 128 for
  // the faces and 130 for both frames. The listed width is used even when w differs.
  void Write(const PictureFile& f, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3 + f.width) % 256));
    ASSERT_TRUE(img.save(QString::fromStdString(dir + f.name), "PNG"));
  }
  std::string dir;
};

TEST_F(GameFolder, PicturesLoadPixelForPixel) {
  Pictures p;
  // No language is passed, and the load succeeds though this folder holds no English frames.
  ASSERT_EQ(desktop::LoadPictures(dir, p), std::nullopt);
  const Surface* surfaces[] = {&p.map, &p.faces, &p.rulerFrame, &p.battleFrame};
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    SCOPED_TRACE(kFiles[i].name);
    const QImage img(QString::fromStdString(dir + kFiles[i].name));
    ASSERT_EQ(surfaces[i]->width, kFiles[i].width);
    ASSERT_EQ(surfaces[i]->height, kFiles[i].height);
    // A sample is enough: for the map 35 rows of 64 points, 2240 checks instead of 76800. The mask
    // drops the alpha byte that QImage::pixel() sets to 255 for an opaque picture.
    for (int y = 0; y < img.height(); y += 7)
      for (int x = 0; x < img.width(); x += 5) ASSERT_EQ(surfaces[i]->at(x, y), img.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
  }
}

TEST_F(GameFolder, AMissingDamagedOrMisSizedPictureIsNamedInTheMessage) {
  for (const PictureFile& f : kFiles) {
    SCOPED_TRACE(f.name);
    const std::string path = dir + f.name;
    struct Fault {
      const char* what;
      std::function<void()> make;
    };
    // The faults follow one another on the same path without a repair between them: the file is
    // removed, then created again with text in it, then overwritten by a real PNG of half the
    // width.
    const Fault faults[] = {
        {"missing", [&] { fs::remove(path); }},
        {"damaged", [&] { std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture at all"; }},
        {"wrong size", [&] { Write(f, f.width / 2, f.height); }},
    };
    for (const Fault& fault : faults) {
      SCOPED_TRACE(fault.what);
      fault.make();
      Pictures p;
      const auto problem = desktop::LoadPictures(dir, p);
      ASSERT_TRUE(problem.has_value());
      EXPECT_NE(problem->find(f.name), std::string::npos) << *problem;
      EXPECT_NE(problem->find(path), std::string::npos) << *problem;
    }
    // Makes the picture good again, so that in the next round the only bad file is the one the
    // message must name.
    Write(f, f.width, f.height);
  }
}

// A game folder that also holds the English frames, each of one colour of its own (the
// Japanese frames begin with the same pixel, as Write() draws it from the width).
class GameFolderInTwoLanguages : public GameFolder {
 protected:
  // The base class goes first because it creates the folder that the English frames are saved in.
  void SetUp() override {
    GameFolder::SetUp();
    // Blue 3 and 4 tell the two English frames apart, and both differ from the 130 at the first
    // pixel of the Japanese ones.
    for (const auto& [name, blue] : {std::pair{"ruler_frame_en.png", 3}, std::pair{"battle_frame_en.png", 4}}) {
      QImage img(130, 80, QImage::Format_RGB32);
      img.fill(qRgb(1, 2, blue));
      ASSERT_TRUE(img.save(QString::fromStdString(dir + name), "PNG"));
    }
  }
  // Reads the expected colour back from the file, without alpha, to compare with a Surface pixel.
  // The English ruler frame gives 0x010203.
  unsigned FirstPixelOf(const char* name) const {
    return QImage(QString::fromStdString(dir + name)).pixel(0, 0) & 0xFFFFFFu;
  }
};

TEST_F(GameFolderInTwoLanguages, EachLanguageReadsItsOwnFramesAndSharesTheRest) {
  struct Case {
    const char* language;
    const char* ruler;
    const char* battle;
  };
  const Case cases[] = {
      {"ja", "ruler_frame.png", "battle_frame.png"},
      {"en", "ruler_frame_en.png", "battle_frame_en.png"},
      // A language without frames of its own borrows the English ones.
      {"de", "ruler_frame_en.png", "battle_frame_en.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Pictures p;
    // A fresh Pictures each time, so nothing loaded for the previous language can satisfy the
    // checks.
    ASSERT_EQ(desktop::LoadPictures(dir, p, c.language), std::nullopt);
    EXPECT_EQ(p.rulerFrame.at(0, 0), FirstPixelOf(c.ruler));
    EXPECT_EQ(p.battleFrame.at(0, 0), FirstPixelOf(c.battle));
    EXPECT_EQ(p.map.at(0, 0), FirstPixelOf("map.png"));
  }
}

TEST_F(GameFolderInTwoLanguages, AMissingEnglishFrameIsNamedInTheMessage) {
  fs::remove(dir + "battle_frame_en.png");
  Pictures p;
  const auto problem = desktop::LoadPictures(dir, p, "en");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("battle_frame_en.png"), std::string::npos) << *problem;
  // The same folder still loads in Japanese: a frame is required only by a language that uses it.
  EXPECT_EQ(desktop::LoadPictures(dir, p, "ja"), std::nullopt);
}

TEST(ProgramFolder, IsTheExecutablesFolderWhateverTheWorkingFolder) {
  const QString before = QDir::currentPath();
  // Moves away from the starting folder, so an answer taken from the working folder would be "/"
  // and fail below.
  ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/")));
  const std::string folder = desktop::ExecutableFolder();
  // Put back before the checks, so later tests start from the usual folder whatever the outcome
  // here.
  QDir::setCurrent(before);
  EXPECT_EQ(folder, QCoreApplication::applicationDirPath().toStdString() + "/");
  // The executable's own file name, appended directly, must exist there, which also relies on the
  // closing slash.
  EXPECT_TRUE(fs::exists(folder + fs::path(QCoreApplication::applicationFilePath().toStdString()).filename().string()));
}

}  // namespace
}  // namespace zolga
