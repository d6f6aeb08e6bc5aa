// SPDX-License-Identifier: GPL-3.0-or-later
#include "midi_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace music_test {

namespace {

// Reads MIDI and WAV bytes strictly, throwing std::runtime_error at the first breach of the
// format, so a test never goes on with half-read data. Both parsers move a Cursor over the bytes,
// and its bounds checks turn an overlong length into an exception. parseMidi gives each track
// chunk a Cursor of its own, which parseTrack must use up exactly. endTick and secondsAt then work
// on the parsed result and rely on what parsing has already ensured.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
      : bytes_(bytes), pos_(begin), end_(end) {}
  bool atEnd() const { return pos_ == end_; }
  std::size_t pos() const { return pos_; }
  std::uint8_t peek() const {
    if (pos_ >= end_) throw std::runtime_error("read past end of chunk");
    return bytes_[pos_];
  }
  std::uint8_t byte() {
    const std::uint8_t b = peek();
    ++pos_;
    return b;
  }
  std::uint32_t bigEndian(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | byte();
    return v;
  }
  std::uint32_t littleEndian(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
    return v;
  }
  // Each byte carries seven bits, highest group first, and a set top bit means another follows:
  // 0x81 0x40 gives 1 * 128 + 64 = 192.
  std::uint32_t varLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = byte();
      v = (v << 7) | (b & 0x7F);
      if ((b & 0x80) == 0) return v;
    }
    throw std::runtime_error("variable-length quantity longer than four bytes");
  }
  std::vector<std::uint8_t> take(std::size_t n) {
    // Comparing with the bytes left, rather than adding n to pos_, cannot overflow for a huge n.
    if (end_ - pos_ < n) throw std::runtime_error("data runs past end of chunk");
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
  }
  std::string tag() {
    auto b = take(4);
    return std::string(b.begin(), b.end());
  }

 private:
  // Held by reference, so the vector must outlive the Cursor.
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
// messages carry two.
int dataLength(std::uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    default:
      return 2;
  }
}

ReadTrack parseTrack(Cursor& c) {
  ReadTrack track;
  std::int64_t tick = 0;
  std::uint8_t running = 0;
  bool ended = false;
  while (!c.atEnd()) {
    if (ended) throw std::runtime_error("events after End of Track");
    // The file stores the distance from the previous event; the running sum makes ticks absolute.
    tick += c.varLen();
    ReadEvent e;
    e.tick = tick;
    std::uint8_t first = c.byte();
    if (first == 0xFF) {
      e.status = 0xFF;
      e.metaType = c.byte();
      e.data = c.take(c.varLen());
      // Meta and sysex events cancel running status, so the next channel event must bring its own
      // status byte.
      running = 0;
      if (e.metaType == 0x2F) {
        if (!e.data.empty()) throw std::runtime_error("End of Track with data");
        ended = true;
      }
    } else if (first == 0xF0 || first == 0xF7) {
      e.status = first;
      e.data = c.take(c.varLen());
      running = 0;
    } else {
      if (first < 0x80) {
        if (running == 0) throw std::runtime_error("data byte without a running status");
        e.status = running;
        // Under running status the byte just read is already the first data byte, so at most one
        // more is fetched.
        e.data.push_back(first);
        if (dataLength(running) == 2) e.data.push_back(c.byte());
      } else {
        e.status = first;
        running = first;
        for (int i = 0; i < dataLength(first); ++i) e.data.push_back(c.byte());
      }
      for (std::uint8_t d : e.data)
        if (d > 0x7F) throw std::runtime_error("data byte with the high bit set");
    }
    track.events.push_back(std::move(e));
  }
  if (!ended) throw std::runtime_error("track without End of Track");
  return track;
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ReadMidi parseMidi(const std::vector<std::uint8_t>& bytes) {
  Cursor c(bytes, 0, bytes.size());
  if (c.tag() != "MThd") throw std::runtime_error("no MThd header");
  if (c.bigEndian(4) != 6) throw std::runtime_error("header length is not 6");
  ReadMidi midi;
  midi.format = static_cast<int>(c.bigEndian(2));
  const std::uint32_t trackCount = c.bigEndian(2);
  const std::uint32_t division = c.bigEndian(2);
  if (division & 0x8000) throw std::runtime_error("SMPTE division not expected");
  midi.ticksPerQuarter = static_cast<int>(division);
  if (midi.ticksPerQuarter == 0) throw std::runtime_error("zero division");
  for (std::uint32_t i = 0; i < trackCount; ++i) {
    if (c.tag() != "MTrk") throw std::runtime_error("chunk is not MTrk");
    const std::uint32_t length = c.bigEndian(4);
    // Cursor checks only against the end it is given, so the length must be proven to fit before
    // body is built on it.
    if (bytes.size() - c.pos() < length) throw std::runtime_error("track chunk longer than the file");
    Cursor body(bytes, c.pos(), c.pos() + length);
    midi.tracks.push_back(parseTrack(body));
    // body moved on its own; this takes the outer cursor past the chunk to the next one.
    c.take(length);
  }
  if (!c.atEnd()) throw std::runtime_error("bytes after the last track");
  return midi;
}

std::int64_t endTick(const ReadMidi& midi) {
  std::int64_t end = 0;
  // back() needs at least one event, which parseTrack ensures by refusing a track without End of
  // Track.
  for (const ReadTrack& t : midi.tracks) end = std::max(end, t.events.back().tick);
  return end;
}

double secondsAt(const ReadMidi& midi, std::int64_t tick) {
  // Microseconds per quarter note, keyed by tick. A tempo event at tick 0 replaces the default of
  // 500000.
  std::map<std::int64_t, std::uint32_t> tempo{{0, 500000}};
  for (const ReadTrack& t : midi.tracks)
    for (const ReadEvent& e : t.events)
      if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3)
        tempo[e.tick] = (static_cast<std::uint32_t>(e.data[0]) << 16) | (e.data[1] << 8) | e.data[2];
  double micros = 0;
  // Adds up the stretch under each tempo, cutting the last at tick. With 96 ticks per quarter,
  // 500000 from tick 0 and 1000000 from 192, tick 384 gives 1 s + 2 s = 3 s.
  for (auto it = tempo.begin(); it != tempo.end() && it->first < tick; ++it) {
    const auto next = std::next(it);
    const std::int64_t until = next == tempo.end() ? tick : std::min(tick, next->first);
    micros += static_cast<double>(until - it->first) * it->second / midi.ticksPerQuarter;
  }
  return micros / 1e6;
}

ReadWav parseWav(const std::vector<std::uint8_t>& bytes) {
  Cursor c(bytes, 0, bytes.size());
  if (c.tag() != "RIFF") throw std::runtime_error("no RIFF tag");
  // The stored length leaves out the tag and the length field itself, 8 bytes together.
  if (c.littleEndian(4) != bytes.size() - 8) throw std::runtime_error("RIFF length does not match the file");
  if (c.tag() != "WAVE") throw std::runtime_error("no WAVE tag");
  ReadWav wav;
  bool haveFormat = false;
  bool haveData = false;
  while (!c.atEnd()) {
    const std::string id = c.tag();
    const std::uint32_t length = c.littleEndian(4);
    // The whole body is taken before its id is looked at, so chunks of other kinds are skipped.
    std::vector<std::uint8_t> body = c.take(length);
    if (length % 2 == 1 && !c.atEnd()) c.byte();  // chunks are padded to even length
    Cursor b(body, 0, body.size());
    if (id == "fmt ") {
      wav.formatTag = static_cast<int>(b.littleEndian(2));
      wav.channels = static_cast<int>(b.littleEndian(2));
      wav.sampleRate = static_cast<int>(b.littleEndian(4));
      const std::uint32_t byteRate = b.littleEndian(4);
      const std::uint32_t blockAlign = b.littleEndian(2);
      wav.bitsPerSample = static_cast<int>(b.littleEndian(2));
      // Both figures follow from the other fields: 2 channels of 16 bits make a block of 4 bytes,
      // and at 44100 frames a second 176400 bytes.
      if (blockAlign != static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8) ||
          byteRate != blockAlign * static_cast<std::uint32_t>(wav.sampleRate))
        throw std::runtime_error("inconsistent fmt chunk");
      haveFormat = true;
    } else if (id == "data") {
      // The sample layout comes from the fmt chunk, so that chunk has to come first.
      if (!haveFormat || wav.bitsPerSample != 16) throw std::runtime_error("data before a 16-bit fmt chunk");
      if (length % static_cast<std::uint32_t>(2 * wav.channels) != 0) throw std::runtime_error("partial sample frame");
      while (!b.atEnd()) wav.samples.push_back(static_cast<std::int16_t>(b.littleEndian(2)));
      haveData = true;
    }
  }
  if (!haveFormat || !haveData) throw std::runtime_error("missing fmt or data chunk");
  return wav;
}

}  // namespace music_test
