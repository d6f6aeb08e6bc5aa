// SPDX-License-Identifier: GPL-3.0-or-later
// A track rendered once and looped from the rendering: the loop and its join, the
// memory only the rendered part takes, and the real synthesiser's rendering of a held
// note, which goes round without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "SoundFiles.h"
#include "sound/MusicPlayback.h"
#include "sound/MusicRenderer.h"
#include "sound/SynthMusic.h"
#include "sound/TrackRendering.h"

namespace zolga {
namespace {

using desktop::PlaybackCursor;
using desktop::TrackRendering;

// A rendering whose frame i holds the value i on both channels.
std::shared_ptr<TrackRendering> Counting(std::size_t frames, std::size_t capacity = 1000) {
  auto r = std::make_shared<TrackRendering>(nullptr, capacity);
  for (std::size_t i = 0; i < frames; ++i) r->frame(i)[0] = r->frame(i)[1] = static_cast<std::int16_t>(i);
  return r;
}

std::vector<int> Read(const TrackRendering& r, PlaybackCursor& c, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2, -1);
  const std::size_t got = r.read(c, out.data(), frames);
  std::vector<int> left;
  for (std::size_t i = 0; i < got; ++i) left.push_back(out[2 * i]);
  return left;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> v(static_cast<std::size_t>(to - from));
  std::iota(v.begin(), v.end(), from);
  return v;
}

TEST(TrackRendering, PlaysWhatIsReadyAndWaitsForTheRest) {
  auto r = Counting(100);
  PlaybackCursor c;
  EXPECT_TRUE(Read(*r, c, 10).empty()) << "nothing published yet";
  r->publish(30);
  EXPECT_EQ(Read(*r, c, 20), Range(0, 20));
  EXPECT_EQ(Read(*r, c, 20), Range(20, 30)) << "only as far as rendered";
  r->publish(64);
  EXPECT_EQ(Read(*r, c, 20), Range(30, 50)) << "and on from there";
  EXPECT_EQ(c.played, 50u);
}

TEST(TrackRendering, OnceCompleteItGoesOnFromTheJoinForever) {
  auto r = Counting(100);
  r->publish(64);
  r->finish(100, 60);  // a pass of 60 frames: after frame 99 comes frame 40
  PlaybackCursor c;
  std::vector<int> want = Range(0, 100);
  for (int round = 0; round < 3; ++round) {
    const std::vector<int> loop = Range(40, 100);
    want.insert(want.end(), loop.begin(), loop.end());
  }
  std::vector<int> got;
  while (got.size() < want.size()) {
    const std::vector<int> some = Read(*r, c, 37);
    ASSERT_EQ(some.size(), 37u);
    got.insert(got.end(), some.begin(), some.end());
  }
  got.resize(want.size());
  EXPECT_EQ(got, want);
}

TEST(TrackRendering, AFailedTrackIsSilent) {
  auto r = Counting(100);
  r->publish(50);
  r->fail();
  PlaybackCursor c;
  EXPECT_TRUE(Read(*r, c, 10).empty());
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(TrackRendering, OnlyTheRenderedPartTakesMemory) {
  const long before = ResidentKiB();
  // Room for ten minutes, 53 MB, of which one second is rendered.
  TrackRendering r(nullptr, 22050 * 600);
  ASSERT_EQ(r.capacity(), 22050u * 600);
  std::fill(r.frame(0), r.frame(22050), std::int16_t{7});
  EXPECT_LT(ResidentKiB() - before, 2048) << "KiB resident for 86 KiB rendered";
}

TEST(Crossfade, GoesFromTheOneToTheOtherAndLeavesTheSameSoundAsItWas) {
  std::vector<std::int16_t> out(2 * 100, 1000), in(2 * 100, -1000);
  desktop::Crossfade(out.data(), in.data(), 100);
  EXPECT_NEAR(out[0], 1000, 20);
  EXPECT_NEAR(out[198], -1000, 20);
  EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend())) << "a steady fade";
  std::vector<std::int16_t> same(2 * 100), copy;
  for (std::size_t i = 0; i < same.size(); ++i) same[i] = static_cast<std::int16_t>((i * 7919) % 20000 - 10000);
  copy = same;
  desktop::Crossfade(same.data(), copy.data(), 100);
  EXPECT_EQ(same, copy) << "a join of two equal passes is not there";
}

// The real synthesiser and the mixer's playback, without an output: the test pulls the
// music through the mixer's hook.
class RenderedTrack : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!renderer.loadSoundFont(desktop::DefaultSoundFont())) GTEST_SKIP() << "no General MIDI soundfont";
  }
  bool WaitUntilRendered() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!playback.state().rendered) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // `frames` frames as the mixer takes them, left channel.
  std::vector<int> Pull(std::size_t frames) {
    std::vector<std::int16_t> buf(2 * 2048);
    std::vector<int> out;
    while (out.size() < frames) {
      desktop::MusicPlayback::Hook(&playback, reinterpret_cast<std::uint8_t*>(buf.data()), static_cast<int>(buf.size() * 2));
      for (std::size_t i = 0; i < buf.size(); i += 2) out.push_back(buf[i]);
    }
    out.resize(frames);
    return out;
  }

  desktop::MusicPlayback playback;
  desktop::MusicRenderer renderer{playback};
};

int LargestStep(const std::vector<int>& music, std::size_t from, std::size_t to) {
  int step = 0;
  for (std::size_t i = from + 1; i < to; ++i) step = std::max(step, std::abs(music[i] - music[i - 1]));
  return step;
}

TEST_F(RenderedTrack, AHeldNoteGoesRoundTheJoinWithoutAClick) {
  // A flute held through most of each 0.75 s pass, sounding where the rendering ends and
  // the playback goes on one pass earlier: a sample out of place there shows as a jump.
  const std::vector<std::uint8_t> file = test::NoteMidi(73, 72, 270, 288);
  renderer.want(1, std::make_shared<const std::vector<char>>(file.begin(), file.end()), true);
  ASSERT_TRUE(WaitUntilRendered());
  const std::size_t end = static_cast<std::size_t>(renderer.framesRendered());
  const std::size_t pass = playback.state().pass;
  ASSERT_NEAR(static_cast<double>(pass), 0.75 * 22050, 64) << "the loop point, to a block";
  EXPECT_GT(end, pass + 22050 * 4) << "the ringing-on past the loop point is rendered";
  const std::vector<int> music = Pull(end + 3 * pass + 1000);
  EXPECT_EQ(playback.state().loops, (end + 3 * pass + 1000) / pass);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const std::size_t wrap = end + k * pass;
    // 20 ms either side: the note itself, and the step across the wrap.
    const int around = std::max(LargestStep(music, wrap - 441, wrap - 1), LargestStep(music, wrap + 1, wrap + 441));
    ASSERT_GT(around, 50) << "the note sounds there";
    EXPECT_LE(std::abs(music[wrap] - music[wrap - 1]), around * 3 / 2);
  }
  EXPECT_EQ(renderer.framesRendered(), end) << "nothing more is synthesised once the loop is rendered";
}

}  // namespace
}  // namespace zolga
