// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The slot files and the autosave on disk: where they lie, and reading, writing and copying one whole.
#include <string>

namespace zolga {

inline constexpr int kSlotCount = 3;

// folder + "SaveData1.Dat" for slot 0, up to "SaveData3.Dat" for slot 2; the folder may
// end in a separator or not.
std::string SlotPath(const std::string& folder, int slot);
// folder + "Autosave.Dat": the game at the start of the player's latest country turn, in
// the slots' format and written as they are, but never one of them.
std::string AutosavePath(const std::string& folder);

// Makes the folder, and any missing folder above it, with mode 0700 (private to the user).
// False when it cannot be made or something other than a folder stands in its place.
bool MakeSlotFolder(const std::string& folder);

// Replaces the file at `path` with `text` durably: a private file in the same folder,
// with no name while it is written, is flushed to disk, given a hidden temporary name,
// renamed over the slot, and the folder flushed. Where no unnamed file can be had, the
// file bears the temporary name from the start. On failure the previous file stays as it
// was and no temporary file is left.
bool WriteSlotFile(const std::string& path, const std::string& text);

// One look at a slot file: a single open, fstat and read. Only a plain file counts as
// read; a link (even to a good save) or anything else in its place is Unreadable.
struct SlotFile {
  enum class State { Missing, Unreadable, Read };
  State state = State::Missing;
  std::string text;       // at most a size no save comes near
  long long written = 0;  // when the file was last written, seconds since 1970
};
SlotFile ReadSlot(const std::string& path);

// The file's text (at most a size no save comes near); false when it cannot be read.
bool ReadSlotFile(const std::string& path, std::string& text);

// Copies every slot that `from` holds and `to` lacks into `to`, making `to` when there is
// one to copy; a slot already in `to` is never touched. Only a plain file (never a link)
// of a save's size that loads as a save is copied, byte for byte. The number of slots
// that could not be copied.
int CopyMissingSlots(const std::string& from, const std::string& to);

// Removes what a write killed between its naming and its rename left in `folder`: the
// temporary files of WriteSlotFile, ".zolga-temp." and six letters or digits, plain
// files of this user only. Safe only while no other copy of the game can be writing
// there. The number removed.
int RemoveStrayTemporaryFiles(const std::string& folder);

}  // namespace zolga
