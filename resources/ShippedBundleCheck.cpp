#include "resources/ShippedBundleCheck.h"

#include <filesystem>

#include "framework/ciphers/MD5Utils.h"

namespace GameFramework {

namespace fs = std::filesystem;

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckFiles(const PatchManifest& list,
                                                                          const std::string& folder) {
  for (const auto& [name, e] : list.DicPatchInfo()) {
    const std::string file = folder + e.ObfuscatorName;
    const std::string what = "the bundle " + name;
    std::error_code ec;
    if (!PatchManifest::IsSafeStoredName(e.ObfuscatorName)) return Problem{file, what + " has no safe file name"};
    if (!fs::is_regular_file(file, ec)) return Problem{file, what + " is missing"};
    const auto size = fs::file_size(file, ec);
    if (ec) return Problem{file, what + " cannot be read (" + ec.message() + ")"};
    if (size != e.Size)
      return Problem{file, what + " is damaged (" + std::to_string(size) + " bytes, the bundle list records " +
                               std::to_string(e.Size) + ")"};
    std::string digest;
    try {
      int64_t read = 0;
      digest = MD5Utils::MD5File(file, read);
    } catch (const std::exception& ex) {
      return Problem{file, what + " cannot be read (" + ex.what() + ")"};
    }
    if (digest != e.MD5) return Problem{file, what + " is damaged (its digest is not the one the bundle list records)"};
  }
  return std::nullopt;
}

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckManifest(const std::set<std::string>& manifestBundles,
                                                                             const PatchManifest& list,
                                                                             const std::string& folder) {
  for (const auto& name : manifestBundles)
    if (!list.ContainsByBundleName(name))
      return Problem{folder + name, "the bundle " + name + " of the bundle manifest is not on the bundle list"};
  return std::nullopt;
}

}  // namespace GameFramework
