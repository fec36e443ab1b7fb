#pragma once
// The UI over the legacy resource road: layouts, atlases, sprites and textures
// come from the bundles of the resources and asset-bundle modules, and the
// language tables from the configuration bundle.
//
// Start-up installs the road once VersionMondule, AssetbundleModule and
// ResourcesModule have initialised, before UIModule starts.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/core/UIAssetLoader.h"
#include "ui/lang/LangTableServices.h"

namespace GameFramework {

class YOAssetHandle;

// Answers the UI's requests through ResLoadHelper / LoadHelper. Every
// completion runs once, never inside the request: an answer the pipeline gives
// at once is handed over on the next frame.
class ResourceRoadUIAssetLoader : public IUIAssetLoader {
 public:
  void LoadTemplate(const std::string& path,
                    std::function<void(const engine::ObjectTemplate*, const std::string& info)> done) override;
  void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override;
  void LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> done) override;
  void LoadTexture(const std::string& name, std::function<void(engine::Texture2D*)> done) override;
  void LoadSpriteForAll(const std::string& name, std::function<void(engine::Sprite*)> done) override;
  void UnloadLayout(const std::string& path) override;
  void ReleaseUnused() override;

  // "UIAtlas/PublickIcon.spriteatlas" or "UIAtlas/PublickIcon.asset" → "PublickIcon".
  static std::string AtlasName(const std::string& path);

 private:
  // The package pipeline's layouts: one handle per load of a path ("UI/…",
  // without ".prefab"), held until that layout is unloaded.
  std::map<std::string, std::vector<std::shared_ptr<YOAssetHandle>>> layoutHandles_;
  std::map<std::string, std::shared_ptr<YOAssetHandle>> atlasHandles_;
  // The bundle road's layouts: loads of a path ("UI/…", without ".prefab") not
  // yet unloaded. Two screens of one layout share its bundle: it is let go of
  // when the last one closes, not under the one still open.
  std::map<std::string, int> layoutLoads_;
};

// Makes the UI load through the resource road.
void InstallResourceRoadForUI();

// The language tables from the configuration bundle ("data/config") that the
// resources module holds, readable once that bundle is loaded.
class ConfigBundleLangTables final : public ILangTableServices {
 public:
  bool TablesReady() override;
  std::optional<std::string> ReadTable(const std::string& table) override;
};
void InstallConfigBundleLangTables();

}  // namespace GameFramework
