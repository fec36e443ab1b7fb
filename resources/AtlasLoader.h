#pragma once
// Answers the engine's sprite-atlas requests in the legacy resource mode: at
// once when the atlas bundle is loaded, otherwise after reloading it through
// the resources module. Each request is answered once, with its own atlas.

#include <string>

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Behaviour.h"
#include "resources/ResLoader.h"

namespace GameFramework {

class AtlasLoader : public engine::Behaviour {
 public:
  static inline bool IsDisabled = false;
  bool isAutoLoaderAtlas = true;

  void OnEnable() override;
  void OnDisable() override;

  void OnAtlasRequested(const std::string& tag, const engine::SpriteAtlasManager::Callback& callback);
  static engine::SpriteAtlas* FindLoadedAtlas(const std::string& bundleName, const std::string& atlasName);
  // The reload's completion for one request.
  static void OnAtlasReloaded(const ResourcesInfoPtr& info, const engine::SpriteAtlasManager::Callback& callback);

 private:
  int subscription_ = 0;
};

}  // namespace GameFramework
