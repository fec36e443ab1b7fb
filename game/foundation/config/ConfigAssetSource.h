#pragma once
// Where the table reader gets a table's text by asset name: the loaded
// configuration bundle, the package pipeline, or a plain folder (tools and
// tests). nullopt means the asset is not there.

#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class AssetBundle;
}

namespace GameFramework {

class IConfigAssetSource {
 public:
  virtual ~IConfigAssetSource() = default;
  virtual std::optional<std::string> LoadText(const std::string& assetName) = 0;
};

// Text assets of a loaded bundle (the configuration bundle "data/config").
class BundleConfigSource : public IConfigAssetSource {
 public:
  explicit BundleConfigSource(engine::AssetBundle* bundle);
  std::optional<std::string> LoadText(const std::string& assetName) override;

 private:
  engine::Ref<engine::AssetBundle> bundle_;
};

// "<folder>/<name>.json" (the content folder in its source form).
class FolderConfigSource : public IConfigAssetSource {
 public:
  explicit FolderConfigSource(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> LoadText(const std::string& assetName) override;

 private:
  std::string folder_;
};

}  // namespace GameFramework
