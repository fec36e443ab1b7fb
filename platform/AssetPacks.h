#pragma once
// Stand-in for on-demand asset packs: each pack is a folder, either
// registered by name or found as <root>/<pack name>. A pack "is there" when
// its folder exists. Pack names and file paths come from outside, so a name
// with a path separator or "..", and a file path leaving its pack, resolve to
// nothing.

#include <cstdint>
#include <map>
#include <string>

namespace platform {

class AssetPacks {
 public:
  static AssetPacks& Instance();

  void SetRoot(std::string folder);
  const std::string& Root() const { return root_; }
  void Register(const std::string& packName, std::string folder);

  bool IsPackAvailable(const std::string& packName) const;
  // The pack's folder; empty while the pack is not there.
  std::string PackPath(const std::string& packName) const;
  // The full path of a file inside the pack; empty when the pack or the file
  // is missing or the path would leave the pack.
  std::string FilePath(const std::string& packName, const std::string& relativePath) const;
  // Bytes of every file in the pack; 0 while it is not there.
  std::int64_t TotalSize(const std::string& packName) const;

  static bool IsSafePackName(const std::string& packName);
  void Reset();

 private:
  AssetPacks() = default;
  std::string Folder(const std::string& packName) const;

  std::string root_;
  std::map<std::string, std::string> registered_;
};

}  // namespace platform
