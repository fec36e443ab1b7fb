#pragma once
// A loaded asset bundle (file format: docs/bundle-format.md). The process keeps
// every loaded bundle by name; a second bundle of a name already loaded is
// refused. A bundle owns the objects loaded from it until it is unloaded.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundleRequests.h"
#include "engine/assets/BundleBytes.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundle : public Object {
 public:
  ~AssetBundle() override;

  // Reads the bundle that starts at byte `offset` of the file. crc 0 skips the
  // check; otherwise it must equal the CRC-32 of the bundle's bytes. Null,
  // with a log line, for a missing, damaged or duplicate bundle.
  static AssetBundle* LoadFromFile(const std::string& path, std::uint32_t crc = 0, std::uint64_t offset = 0);
  static AssetBundleCreateRequestPtr LoadFromFileAsync(const std::string& path, std::uint32_t crc = 0,
                                                       std::uint64_t offset = 0);
  static AssetBundle* LoadFromMemory(std::vector<std::uint8_t> bytes, std::uint32_t crc = 0);
  static AssetBundleCreateRequestPtr LoadFromMemoryAsync(std::vector<std::uint8_t> bytes, std::uint32_t crc = 0);

  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  static AssetBundle* FindLoaded(const std::string& bundleName);
  static void UnloadAllAssetBundles(bool unloadAllObjects);

  const std::string& bundleName() const { return Name(); }
  bool isStreamedSceneAssetBundle() const { return IsStreamedSceneAssetBundle(); }
  bool IsStreamedSceneAssetBundle() const { return !file_.scenes.empty(); }
  // Names as written into the bundle, in table order.
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // Dependency names the writer recorded (the manifest is the full list).
  const std::vector<std::string>& dependencies() const { return file_.dependencies; }
  bool Contains(const std::string& name) const;

  // By name (full path, last part or stem; exact case before any case) and
  // type name ("" any; "Sprite" also takes a texture as a whole-texture
  // sprite). Loading the same asset again gives the same object.
  Object* LoadAsset(const std::string& name, std::string_view type = {});
  template <class T>
  T* LoadAsset(const std::string& name) {
    return dynamic_cast<T*>(LoadAsset(name, TypeName<T>()));
  }
  std::vector<Object*> LoadAllAssets(std::string_view type = {});
  template <class T>
  std::vector<T*> LoadAllAssets() {
    std::vector<T*> out;
    for (Object* o : LoadAllAssets(TypeName<T>())) out.push_back(static_cast<T*>(o));
    return out;
  }
  AssetBundleRequestPtr LoadAssetAsync(const std::string& name, std::string_view type = {});
  template <class T>
  AssetBundleRequestPtr LoadAssetAsync(const std::string& name) {
    return LoadAssetAsync(name, TypeName<T>());
  }
  AssetBundleRequestPtr LoadAllAssetsAsync(std::string_view type = {});

  // The objects decoded from the bundle so far (what unloading it with its
  // objects destroys).
  std::vector<const Object*> LoadedObjects() const;

  // The stored text of a scene template; false when the bundle has no such scene.
  bool GetSceneTemplate(const std::string& sceneName, std::string& json, std::string* path = nullptr) const;

  // Removes the bundle (this object is gone afterwards). With true, every
  // object loaded from it is destroyed too; with false those objects stay
  // until Resources::UnloadUnusedAssets.
  void Unload(bool unloadAllLoadedObjects);

  template <class T>
  static constexpr std::string_view TypeName() {
    if constexpr (requires { T::kAssetType; }) {
      return T::kAssetType;
    } else {
      return {};
    }
  }

  // Forgets every bundle and pending request (engine reset).
  static void ResetAll();

 private:
  AssetBundle(std::string name, BundleBytes bytes, BundleFile file);
  static AssetBundle* Open(BundleBytes bytes, std::uint32_t crc, const std::string& source,
                           bool dataChecked = false);
  std::vector<std::size_t> FindEntries(const std::string& name, std::string_view type) const;
  Object* LoadEntry(std::size_t index, std::string_view type);
  // Lets the scene manager load this bundle's scenes by name.
  void ProvideScenes();

  BundleBytes bytes_;
  BundleFile file_;
  // (entry, requested kind) → object; a null value records a failed decode.
  std::map<std::pair<std::size_t, std::string>, std::unique_ptr<Object>> loaded_;
  // Lower-case stem → entries, in table order.
  // Entries by the lower-case forms a wanted name's last part can match: the
  // file name, its stem and its short stem (AssetNames::Match).
  std::map<std::string, std::vector<std::size_t>, std::less<>> byLastPart_;
  int sceneProvider_ = 0;
};

}  // namespace engine
