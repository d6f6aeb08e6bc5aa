// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's first start on real X screens of two sizes: on a handheld's
// 1280 x 800 it fills the screen, the game at 2x with the strip beside it; on 1920 x 1200
// it opens as a window at 2x, the strip under the game, as before.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "WaitFor.h"
#include "XSession.h"

namespace zolga {
namespace {

using namespace std::chrono_literals;

struct ScreenStart {
  const char* name;
  const char* screen;
  bool windowManager;
  int width, height;  // of the game's window, frame left out
};

const ScreenStart kScreens[] = {
    {"Handheld", "1280x800x24", true, 1280, 800},
    // A session of the game alone: no window manager makes the window the screen's size.
    {"HandheldWithoutWindowManager", "1280x800x24", false, 1280, 800},
    {"Desktop", "1920x1200x24", true, 966, 852},
};

void PrintTo(const ScreenStart& s, std::ostream* os) { *os << s.name; }

class RealScreen : public ::testing::TestWithParam<ScreenStart> {
 protected:
  void TearDown() override {
    // SIGTERM, as a closed terminal sends it: the game ends cleanly.
    test::Stop(game);
    lines.reset();
    if (!home.empty()) std::filesystem::remove_all(home);
  }
  // The sizes of the program's visible windows, "WIDTHxHEIGHT" each, a blank between them:
  // the window system may show the program a window of its own for a moment as well.
  std::string WindowSizes() {
    std::string ids;
    x.Xdotool({"search", "--onlyvisible", "--pid", std::to_string(game)}, &ids);
    std::string sizes;
    std::istringstream list(ids);
    for (std::string id; std::getline(list, id);) {
      if (id.empty()) continue;
      std::string out = "\n";
      x.Xdotool({"getwindowgeometry", "--shell", id}, &out);
      const auto value = [&out](const std::string& key) {
        const auto at = out.find("\n" + key + "=");
        return at == std::string::npos ? std::string()
                                       : out.substr(at + key.size() + 2, out.find('\n', at + 1) - at - key.size() - 2);
      };
      const std::string w = value("WIDTH"), h = value("HEIGHT");
      if (!w.empty() && !h.empty()) sizes += (sizes.empty() ? "" : " ") + w + "x" + h;
    }
    return sizes;
  }

  test::XSession x;
  std::filesystem::path home;
  pid_t game = 0;
  std::unique_ptr<test::Lines> lines;
};

TEST_P(RealScreen, AFirstStartFillsOnlyAHandheldsScreen) {
  if (!test::XSession::Installed())
    GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
  const ScreenStart& s = GetParam();
  if (s.windowManager && !test::OnPath("openbox")) GTEST_SKIP() << "no window manager (Debian package openbox)";
  ASSERT_TRUE(x.Start(s.screen, s.windowManager)) << "no Xvfb display could be started";
  ASSERT_TRUE(test::StartGame(x, "zolga-screen", home, game, lines)) << "the game could not be started";
  ASSERT_TRUE(lines->WaitFor([](const std::string& l) { return l.rfind("zolga: phase 0 ", 0) == 0; }, 60s))
      << lines->All();
  const std::string wanted = std::to_string(s.width) + "x" + std::to_string(s.height);
  std::string shown;
  const auto holds = [&wanted](const std::string& sizes) { return (" " + sizes + " ").find(" " + wanted + " ") != std::string::npos; };
  EXPECT_TRUE(test::WaitFor([&] { return holds(shown = WindowSizes()); }, 60s)) << "the windows are " << shown;
}

INSTANTIATE_TEST_SUITE_P(Screens, RealScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zolga
