#include "save/SlotFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace zolga {

namespace {
// A save is about 1 KB; far more than that cannot be a slot worth reading whole.
constexpr std::streamsize kReadLimit = 1 << 20;
}

std::string SlotPath(const std::string& appDir, int slot) {
  return appDir + "SaveData" + static_cast<char>('1' + slot) + ".Dat";
}

std::string TempSlotPath(const std::string& slotPath) { return slotPath + ".tmp"; }

bool WriteSlotFile(const std::string& path, const std::string& text) {
  // The slot is replaced only by a file that was written whole, so a failure or a
  // crash half-way leaves the previous save in place.
  const std::string temp = TempSlotPath(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (out.fail()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  return true;
}

bool ReadSlotFile(const std::string& path, std::string& text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  std::string buffer(static_cast<std::size_t>(kReadLimit), '\0');
  in.read(buffer.data(), kReadLimit);
  if (in.bad()) return false;
  buffer.resize(static_cast<std::size_t>(in.gcount()));
  text = std::move(buffer);
  return true;
}

}  // namespace zolga
