// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X window, ended as a session ends it: SIGTERM or SIGHUP (a
// logout, a shutdown, a closed terminal) and the window manager's close request. Where
// 記録 could save, the turn in play is autosaved and the program quits cleanly; in a
// dialog nothing is written, and a close request asks before anything ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "WaitFor.h"
#include "XSession.h"
#include "base/Phases.h"

namespace zolga {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kLimit = 60s;  // generous: the machine may be busy with every other test

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int PhaseOf(const std::string& line) {
  int phase = -1, picked = -1, target = -1;
  return std::sscanf(line.c_str(), "zolga: phase %d picked %d target %d", &phase, &picked, &target) == 3 ? phase : -1;
}

std::uint32_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const std::uint32_t atom = r != nullptr ? r->atom : 0;
  std::free(r);
  return atom;
}

// What the window manager sends when the close box is clicked.
bool SendCloseRequest(const std::string& display, std::uint32_t window) {
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    return false;
  }
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = window;
  e.type = Atom(c, "WM_PROTOCOLS");
  e.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
  e.data.data32[1] = XCB_CURRENT_TIME;
  // Checked: the answer shows the server has taken it, which a connection closed at once
  // after an unchecked send does not always leave it time to.
  xcb_generic_error_t* error =
      xcb_request_check(c, xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e)));
  const bool sent = error == nullptr;
  std::free(error);
  xcb_disconnect(c);
  return sent;
}

class SessionEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::XSession::Installed())
      GTEST_SKIP() << "Xvfb and xdotool are not installed (Debian packages xvfb, xdotool)";
    ASSERT_TRUE(x.Start()) << "no Xvfb display could be started";
    ASSERT_TRUE(test::StartGame(x, "zolga-end", home, game, lines)) << "the game could not be started";
    saves = home / "data" / "zolga";
    ASSERT_TRUE(WaitForPhase(phase::Title)) << lines->All();
    // Qt's own windows of the program (its client leader) are never shown: at the title
    // the one shown is the game's.
    ASSERT_TRUE(test::WaitFor([&] { return Windows(true).size() == 1; }, kLimit)) << "the game's window never showed";
    window = Windows(true).front();
    x.Xdotool({"windowfocus", std::to_string(window)});
  }

  void TearDown() override {
    test::Stop(game);
    lines.reset();
    if (!home.empty()) fs::remove_all(home);
  }

  bool WaitForPhase(int p) {
    return lines->WaitFor([p](const std::string& line) { return PhaseOf(line) == p; }, kLimit);
  }

  // The game's X windows, or only those shown.
  std::vector<std::uint32_t> Windows(bool shown) const {
    std::string out;
    std::vector<std::string> args = {"search"};
    if (shown) args.push_back("--onlyvisible");
    args.insert(args.end(), {"--pid", std::to_string(game)});
    x.Xdotool(args, &out);
    std::vector<std::uint32_t> ids;
    std::istringstream in(out);
    for (unsigned long id = 0; in >> id;) ids.push_back(static_cast<std::uint32_t>(id));
    return ids;
  }

  // A new game of the first scenario, country 1's force, whose country moves first: its
  // turn's commands, autosaved as the turn began. The autosave is then taken away, so
  // that only a new one can bring it back.
  void ToTheFirstTurn() {
    for (const char* key : {"1", "1", "1", "Return"}) x.Type(key);
    ASSERT_TRUE(WaitForPhase(phase::AnswerForce)) << lines->All();
    x.Type("1");  // 可
    x.Type("2");  // a level
    ASSERT_TRUE(WaitForPhase(phase::Command)) << lines->All();
    turnStart = ReadAll((saves / "Autosave.Dat").string());
    ASSERT_FALSE(turnStart.empty()) << "no autosave at the turn's start";
    fs::remove(saves / "Autosave.Dat");
    fs::remove(saves / "Autosave.history");
  }

  // 軍事, 徴兵: the hire's dialog, where nothing can be saved.
  void IntoTheHireDialog() {
    const std::size_t before = Windows(true).size();
    x.Type("2");
    x.Type("2");
    ASSERT_TRUE(test::WaitFor([&] { return Windows(true).size() == before + 1; }, kLimit)) << "no dialog opened";
  }

  int ExitCode() {
    int status = 0;
    const bool ended = test::WaitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, kLimit);
    if (!ended) return -1;
    game = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string Autosave() const { return ReadAll((saves / "Autosave.Dat").string()); }

  test::XSession x;
  fs::path home, saves;
  pid_t game = 0;
  std::uint32_t window = 0;
  std::unique_ptr<test::Lines> lines;
  std::string turnStart;
};

struct SignalCase {
  const char* name;
  int signal;
  bool inDialog;
};

class SessionEndBySignal : public SessionEnd, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SessionEndBySignal, AutosavesWhereSavingIsAllowedAndQuitsCleanly) {
  const SignalCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(ToTheFirstTurn());
  if (c.inDialog) {
    ASSERT_NO_FATAL_FAILURE(IntoTheHireDialog());
  }
  ASSERT_EQ(kill(game, c.signal), 0);
  EXPECT_EQ(ExitCode(), 0) << "a signal's number plus 128 is the signal's own end\n" << lines->All();
  if (c.inDialog)
    EXPECT_FALSE(fs::exists(saves / "Autosave.Dat")) << "written in the middle of a command";
  else
    EXPECT_EQ(Autosave(), turnStart) << "the turn in play, as 記録 would save it";
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndBySignal,
                         ::testing::Values(SignalCase{"TermInTheCommands", SIGTERM, false},
                                           SignalCase{"HangUpInTheCommands", SIGHUP, false},
                                           SignalCase{"TermInADialog", SIGTERM, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct CloseCase {
  const char* name;
  bool inDialog;
};

class SessionEndByClose : public SessionEnd, public ::testing::WithParamInterface<CloseCase> {};

// The first close request ends the game or asks: in the commands it autosaves and quits;
// in the hire's dialog, which blocks the window, it asks, and はい quits.
TEST_P(SessionEndByClose, TheFirstRequestClosesOrAsks) {
  const CloseCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(ToTheFirstTurn());
  if (c.inDialog) {
    ASSERT_NO_FATAL_FAILURE(IntoTheHireDialog());
  }
  const std::size_t shown = Windows(true).size();
  ASSERT_TRUE(SendCloseRequest(x.display(), window));
  if (c.inDialog) {
    ASSERT_TRUE(test::WaitFor([&] { return Windows(true).size() == shown + 1; }, kLimit))
        << "the close request neither closed the game nor asked";
    x.Type("y");  // はい
  }
  EXPECT_EQ(ExitCode(), 0) << lines->All();
  if (c.inDialog)
    EXPECT_FALSE(fs::exists(saves / "Autosave.Dat")) << "written in the middle of a command";
  else
    EXPECT_EQ(Autosave(), turnStart);
}

INSTANTIATE_TEST_SUITE_P(Closes, SessionEndByClose,
                         ::testing::Values(CloseCase{"InTheCommands", false}, CloseCase{"InADialog", true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zolga
