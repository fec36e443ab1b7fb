#include "platform/AssetPacks.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/FrameLoop.h"

namespace platform {

namespace fs = std::filesystem;

AssetPacks& AssetPacks::Instance() {
  static AssetPacks* packs = [] {
    auto* p = new AssetPacks();
    engine::FrameLoop::Instance().AddResetHandler([] { Instance().Reset(); });
    return p;
  }();
  return *packs;
}

void AssetPacks::SetRoot(std::string folder) { root_ = std::move(folder); }

void AssetPacks::Register(const std::string& packName, std::string folder) { registered_[packName] = std::move(folder); }

bool AssetPacks::IsSafePackName(const std::string& packName) {
  return !packName.empty() && packName != "." && packName != ".." &&
         packName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string AssetPacks::Folder(const std::string& packName) const {
  auto it = registered_.find(packName);
  if (it != registered_.end()) return it->second;
  if (root_.empty() || !IsSafePackName(packName)) return {};
  return (fs::path(root_) / packName).string();
}

bool AssetPacks::IsPackAvailable(const std::string& packName) const {
  std::string folder = Folder(packName);
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec);
}

std::string AssetPacks::PackPath(const std::string& packName) const {
  return IsPackAvailable(packName) ? Folder(packName) : std::string();
}

std::string AssetPacks::FilePath(const std::string& packName, const std::string& relativePath) const {
  if (!IsPackAvailable(packName) || relativePath.empty()) return {};
  fs::path rel = fs::path(relativePath).lexically_normal();
  if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return {};
  std::error_code ec;
  fs::path base = fs::weakly_canonical(Folder(packName), ec);
  if (ec) return {};
  fs::path full = fs::weakly_canonical(base / rel, ec);
  if (ec || !fs::is_regular_file(full, ec)) return {};
  // A link inside the pack must not lead outside it either.
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (b != base.end()) return {};
  return (fs::path(Folder(packName)) / rel).string();
}

std::int64_t AssetPacks::TotalSize(const std::string& packName) const {
  if (!IsPackAvailable(packName)) return 0;
  std::int64_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(Folder(packName), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) total += static_cast<std::int64_t>(it->file_size(ec));
  }
  return total;
}

void AssetPacks::Reset() {
  root_.clear();
  registered_.clear();
}

}  // namespace platform
