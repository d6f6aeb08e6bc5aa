// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a compiled catalog (.mo), for the checks that look at every translation.
#include <optional>
#include <string>
#include <vector>

namespace zolga::text {

struct MoEntry {
  std::string context;  // empty when the message has none
  std::string msgid;
  std::string plural;              // empty for a message without plural forms
  std::vector<std::string> forms;  // the translation, one text per plural form
};

// Every message of the catalog at `path` but its header; nothing when the file cannot be
// read or is not a catalog.
std::optional<std::vector<MoEntry>> ReadMo(const std::string& path);

}  // namespace zolga::text
