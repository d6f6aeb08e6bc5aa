// SPDX-License-Identifier: GPL-3.0-or-later
// The music generator writes the same bytes on every run, and the committed assets
// are exactly what it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "midi_reader.h"

namespace {

namespace fs = std::filesystem;

// Runs the real generator program through the shell, writing into a temporary folder, and compares
// its files byte for byte with a second run and with the committed assets. The fixture makes the
// folder before each test and removes it afterwards.
const fs::path kAssets = ZOLGA_ASSETS_DIR;

class GeneratorRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("zolga-music-gen-" + std::to_string(::getpid()));
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path run(const std::string& name) {
    const fs::path out = root / name;
    // The single quotes keep paths with spaces together as one shell argument.
    const std::string command = std::string("'") + ZOLGA_MUSIC_GENERATOR + "' '" + out.string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return out;
  }
  fs::path root;
};

std::vector<std::string> shippedNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= 15; ++n) names.push_back((n < 10 ? "Bgm0" : "Bgm") + std::to_string(n) + ".Dat");
  names.push_back("Sn01.Dat");
  return names;
}

TEST_F(GeneratorRuns, TwoRunsGiveTheSameBytesAsTheCommittedFiles) {
  const fs::path first = run("first");
  const fs::path second = run("second");
  for (const std::string& name : shippedNames()) {
    // Without this check, two empty files would count as equal.
    const auto a = music_test::readBytes(first / name);
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, music_test::readBytes(second / name)) << name << " differs between runs";
    EXPECT_EQ(a, music_test::readBytes(kAssets / name)) << name << " in assets/ is stale: build assets-music";
  }
}

TEST_F(GeneratorRuns, FailsWithoutAnOutputFolder) {
  // Standard error is dropped too, since this run is expected to fail.
  const std::string command = std::string("'") + ZOLGA_MUSIC_GENERATOR + "' > /dev/null 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
