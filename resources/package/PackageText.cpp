/*
 * Reads a text asset through the synchronous load and gives its bundle back before returning, so
 * callers own plain text and no handle.
 */
#include "resources/package/PackageText.h"

#include "engine/assets/TextAsset.h"
#include "framework/GameFrameEntry.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {

std::optional<std::string> ReadPackageText(const std::string& location) {
  auto* yo = GameFrameEntry::HaveModule<YOResourcesModule>();
  if (!yo || !yo->IsInitialized()) return std::nullopt;
  auto handle = yo->LoadAssetSync(location, engine::TextAsset::kAssetType);
  auto* text = handle ? dynamic_cast<engine::TextAsset*>(handle->AssetObject()) : nullptr;
  if (!text) return std::nullopt;
  // Copied before Release, since the asset may be unloaded once the hold is given back.
  std::string copy = text->text();
  handle->Release();
  return copy;
}

std::string PackageConfigTable(const std::string& table) { return "data/config/" + table + ".json"; }

}  // namespace GameFramework
