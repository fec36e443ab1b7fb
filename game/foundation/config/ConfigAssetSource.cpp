/*
 * Supplies a table's text by asset name, either from a text asset in a loaded bundle or from a
 * .json file in a folder. Both ways report an absent asset as nullopt, not as empty text.
 */
#include "game/foundation/config/ConfigAssetSource.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Object.h"

namespace GameFramework {

BundleConfigSource::BundleConfigSource(engine::AssetBundle* bundle) : bundle_(bundle) {}

std::optional<std::string> BundleConfigSource::LoadText(const std::string& assetName) {
  engine::AssetBundle* bundle = bundle_.Get();
  if (!bundle) return std::nullopt;
  auto* asset = bundle->LoadAsset<engine::TextAsset>(assetName);
  if (!asset) return std::nullopt;
  return asset->text();
}

std::optional<std::string> FolderConfigSource::LoadText(const std::string& assetName) {
  // Asset names are table class names; anything that could leave the folder is not one.
  if (assetName.empty() || assetName.find_first_of("/\\") != std::string::npos || assetName.find("..") != std::string::npos)
    return std::nullopt;
  // Binary mode keeps the bytes as they are on disk, without the newline translation some
  // platforms apply.
  std::ifstream in(folder_ + "/" + assetName + ".json", std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace GameFramework
