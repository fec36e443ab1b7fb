#pragma once
// Writes asset bundles in the project's own format (docs/bundle-format.md).
// Used by the bundle packer and by tests; payloads are kept in source form.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AssetBundleWriter {
 public:
  explicit AssetBundleWriter(std::string bundleName = {}) : name_(std::move(bundleName)) {}

  void SetName(std::string name) { name_ = std::move(name); }
  // type: "TextAsset", "Texture2D", "SpriteAtlas", "Material", "Font", "AudioClip", "GameObject",
  // "AssetBundleManifest".
  void AddAsset(std::string name, std::string type, std::vector<std::uint8_t> bytes);
  void AddAsset(std::string name, std::string type, const std::string& text);
  // A scene template (JSON text); a bundle with scenes is a streamed scene bundle.
  void AddScene(std::string name, const std::string& templateJson);
  void AddDependency(std::string bundleName);

  // The bundle's bytes; false with a reason when a name is too long.
  bool Build(std::vector<std::uint8_t>& out, std::string* error = nullptr) const;
  // Writes the bundle to a file after `prefix` (e.g. a 512-byte header), so it
  // loads with offset = prefix.size(). Replaces the file in one step.
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> prefix = {},
                 std::string* error = nullptr) const;

  // The type an asset file gets by its extension ("" when unknown).
  static std::string TypeForFileName(const std::string& fileName);

 private:
  struct Item {
    std::string name, type;
    std::vector<std::uint8_t> bytes;
  };
  std::string name_;
  std::vector<Item> assets_;
  std::vector<Item> scenes_;
  std::vector<std::string> dependencies_;
};

}  // namespace engine
