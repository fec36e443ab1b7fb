/*
 * Keeps a damaged file's bytes by copying them to the first free numbered slot beside it. The
 * installed hook runs before the file is looked for, so a file it writes is found and copied.
 */
#include "engine/core/DamagedCopy.h"

#include <filesystem>

#include "engine/core/Debug.h"

namespace engine {
namespace fs = std::filesystem;

// Slot 0 has no number: "a.sav" gives "a.sav.damaged", and slot 2 gives "a.sav.damaged.2".
std::string DamagedCopy::CopyPath(const std::string& path, int n) {
  return path + ".damaged" + (n ? "." + std::to_string(n) : std::string());
}

namespace {
std::function<void(const std::string&)>& BeforeCopy() {
  // Built on first use, so a hook can be installed during static initialisation.
  static std::function<void(const std::string&)> before;
  return before;
}
}  // namespace

void DamagedCopy::SetBeforeCopy(std::function<void(const std::string&)> before) { BeforeCopy() = std::move(before); }

DamagedCopy::Result DamagedCopy::Keep(const std::string& path) {
  // A copy: the hook may install itself anew while it runs.
  if (const auto before = BeforeCopy()) before(path);
  std::error_code ec;
  if (!fs::exists(path, ec)) return Result::NoFile;
  for (int n = 0; n < kMaxCopies; ++n) {
    const std::string copy = CopyPath(path, n);
    if (fs::exists(copy, ec)) continue;
    // Never over an existing copy, even one that appeared just now.
    if (!fs::copy_file(path, copy, fs::copy_options::none, ec)) {
      // Another writer took the slot after the check above, so the next one is tried.
      if (ec == std::errc::file_exists) continue;
      Debug::LogError("damaged file " + path + ": no copy could be kept (" + ec.message() + "); it is not written over");
      return Result::Failed;
    }
    Debug::LogWarning("damaged file " + path + ": a copy is kept as " + copy);
    return Result::Kept;
  }
  Debug::LogWarning("damaged file " + path + ": " + std::to_string(kMaxCopies) +
                    " earlier copies are kept already; this one is not");
  // Unlike Failed, this still lets the caller write over the file.
  return Result::Full;
}

}  // namespace engine
