#pragma once
// Names and paths of the game patch: the lists in force and last downloaded,
// the caches of verified files, and the folder the patch files live in.

#include <string>
#include <string_view>

namespace CommonGameModule::Patch {

class PatchDefine {
 public:
  static constexpr const char* AppVersionInfo = "AppVersionInfo.txt";
  static constexpr const char* PatchCacheFile = "PatchCache.Cache";
  static constexpr const char* MainfestFile = "Mainfest.fest";
  static constexpr const char* CommonFile = "Common.fest";
  static constexpr const char* ListFile = "ABFiles.txt";

  // Copied from the game paths on first use and kept from then on.
  static const std::string& PrePatchMainfestPath();
  static const std::string& PrePatchAseetsPath();

  static std::string Path_CoreMainfestFile() { return PrePatchMainfestPath() + MainfestFile; }
  static std::string Path_CommonMainfestFile() { return PrePatchMainfestPath() + CommonFile; }
  static std::string Path_PatchCashe() { return PrePatchMainfestPath() + PatchCacheFile; }
  static std::string Path_TempCoreMainfestFile() { return PrePatchMainfestPath() + "Temp/" + MainfestFile; }
  static std::string Path_TempCommonMainfestFile() { return PrePatchMainfestPath() + "Temp/" + CommonFile; }
  static std::string Path_TempPatchCashe() { return PrePatchMainfestPath() + "Temp/" + PatchCacheFile; }

  // A file name from a downloaded list becomes a path inside the patch folder
  // only when it is one plain name: [A-Za-z0-9._-]+, and not "." or "..".
  static bool IsPlainName(std::string_view name);
};

}  // namespace CommonGameModule::Patch
