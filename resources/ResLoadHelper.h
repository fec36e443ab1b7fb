#pragma once
// Static facade of the legacy resource pipeline: requests go to the resources
// module (sprite atlases to the asset-bundle module). Refused, with an error
// line, while the package pipeline is active.

#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/routine/Task.h"
#include "resources/ResLoader.h"

namespace GameFramework {

class ResLoadHelper {
 public:
  static std::shared_ptr<ResLoader> LoadAsset(const std::string& path, LoadAssetCompleteHandler handler,
                                              ArgList args = {});
  static void LoadAssetNow(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadAssetNoExtName(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadTexture(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadMaterial(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadPrefabOri(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  // Reads and parses the layout at path ("UI/MainMenu/HomeMenuUI") off the
  // frame, so the screen that opens it later does not (a loading point's hint).
  static void WarmPrefabOri(const std::string& path);
  static void LoadPrefab(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadModelPrefab(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  static void LoadScene(const std::string& path, LoadAssetCompleteHandler handler, bool additive,
                        LoadProgressHandler progress);
  static void LoadSpriteAtlas(const std::string& uiAtlasName, std::function<void(engine::SpriteAtlas*)> callback);
  static engine::Task<engine::SpriteAtlas*> LoadSpriteAtlasAsync(std::string uiAtlasName);

 private:
  static bool CheckOldRes();
};

}  // namespace GameFramework
