/*
 * Copies an unreadable save into the first free slot beside it, leaving the original in place.
 */
#include "game/foundation/data/DamagedCopy.h"

#include <filesystem>

#include "framework/CLog.h"

namespace GameFramework {
namespace fs = std::filesystem;

std::optional<std::string> DamagedCopy::Keep(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  for (int n = 0; n < kMaxCopies; ++n) {
    // With four slots, a.txt gives a.txt.damaged, then a.txt.damaged.1 to a.txt.damaged.3.
    const std::string copy = path + ".damaged" + (n ? "." + std::to_string(n) : std::string());
    if (fs::exists(copy, ec)) continue;
    // Never over an existing copy, even one that appeared just now.
    if (!fs::copy_file(path, copy, fs::copy_options::none, ec)) {
      // Another copy took this name after the check above, so the next slot is tried.
      if (ec == std::errc::file_exists) continue;
      CLog::Error("保留损坏的存档副本失败：" + path + " " + ec.message());
      return std::nullopt;
    }
    CLog::Warning("无法读取的存档已保留副本：" + copy);
    return copy;
  }
  CLog::Warning("损坏存档的副本已有" + std::to_string(kMaxCopies) + "份，不再保留：" + path);
  return std::nullopt;
}

}  // namespace GameFramework
