// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace zolga::text {

namespace {

// Returns at least one part, even for an empty text, so callers may take the first unchecked. A
// separator at the end adds an empty last part.
std::vector<std::string> SplitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, from)) {
    parts.push_back(s.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(s.substr(from));
  return parts;
}

}  // namespace

std::optional<std::vector<MoEntry>> ReadMo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A catalog's header is seven 4-byte words. This check is what lets the header words below be
  // dereferenced untested.
  if (data.size() < 28) return std::nullopt;
  // Builds the number from single bytes, so the result does not depend on the host's byte order;
  // with swap the first byte is the highest.
  const auto word = [&data](std::size_t at, bool swap) -> std::optional<std::uint32_t> {
    if (at + 4 > data.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]));
      v |= byte << (8 * (swap ? 3 - i : i));
    }
    return v;
  };
  // The magic number shows the file's byte order: if it fails low byte first, it must match high
  // byte first.
  const bool swap = *word(0, false) != 0x950412deu;
  if (swap && *word(0, true) != 0x950412deu) return std::nullopt;
  const std::uint32_t count = *word(8, swap);
  const std::uint32_t originals = *word(12, swap);
  const std::uint32_t translations = *word(16, swap);
  // Each table row is 8 bytes, a length and then an offset. Cutting by length keeps the NULs
  // inside a text, which the splits below need.
  const auto text = [&](std::uint32_t table, std::uint32_t i) -> std::optional<std::string> {
    const auto length = word(table + 8 * i, swap);
    const auto offset = word(table + 8 * i + 4, swap);
    if (!length || !offset || std::size_t{*offset} + *length > data.size()) return std::nullopt;
    return data.substr(*offset, *length);
  };
  std::vector<MoEntry> entries;
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto original = text(originals, i);
    const auto translation = text(translations, i);
    // One bad row rejects the whole catalog, so a damaged file cannot pass as a shorter one.
    if (!original || !translation) return std::nullopt;
    if (original->empty()) continue;  // the header
    MoEntry e;
    std::string id = *original;
    // A context comes before its id, parted by the byte 4; it is cut off first so that msgid holds
    // the id alone.
    if (const std::size_t eot = id.find('\004'); eot != std::string::npos) {
      e.context = id.substr(0, eot);
      id.erase(0, eot + 1);
    }
    const std::vector<std::string> ids = SplitAt(id, '\0');
    e.msgid = ids[0];
    if (ids.size() > 1) e.plural = ids[1];
    // Without plural forms this gives one form, and an empty translation gives one empty form.
    e.forms = SplitAt(*translation, '\0');
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace zolga::text
