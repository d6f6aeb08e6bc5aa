#pragma once
// Where the three slots lie, and reading and writing one slot file whole.
#include <string>

namespace zolga {

inline constexpr int kSlotCount = 3;

// appDir + "SaveData1.Dat" for slot 0, up to "SaveData3.Dat" for slot 2.
std::string SlotPath(const std::string& appDir, int slot);
// The file a save is written to before it replaces the slot.
std::string TempSlotPath(const std::string& slotPath);

// Replaces the file at `path` with `text`, or leaves it as it was when that fails.
bool WriteSlotFile(const std::string& path, const std::string& text);
// The file's text (at most a size no save comes near); false when it cannot be read.
bool ReadSlotFile(const std::string& path, std::string& text);

}  // namespace zolga
