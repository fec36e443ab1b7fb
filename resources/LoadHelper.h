#pragma once
// Static facade over the asset-bundle module for textures, sprites,
// templates, sounds, scenes and assets of any type. Task forms give the
// object; callback forms report with a load id drawn per call.

#include <functional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "resources/AssetbundleModule.h"

namespace GameFramework {

class LoadHelper {
 public:
  template <class T>
  using CallBack = std::function<void(int, T*)>;
  using LoadTakId = std::function<void(int)>;
  using ProgressCallback = std::function<void(float)>;

  static engine::Task<engine::Texture2D*> LoadTexture(std::string assetBundleName);
  static void LoadTexture(const std::string& assetBundleName, CallBack<engine::Texture2D> callBack, LoadTakId takId);
  static engine::Task<engine::GameObject*> LoadPrefab(std::string prefabsName);
  static void LoadPrefab(const std::string& prefabsName, CallBack<engine::GameObject> callBack, LoadTakId takId);
  static engine::Task<engine::GameObject*> LoadModelPrefab(std::string prefabsName);
  static void LoadModelPrefab(const std::string& prefabsName, CallBack<engine::GameObject> callBack,
                              LoadTakId takId);
  static engine::Task<engine::AudioClip*> LoadSound(std::string assetBundleName);
  template <class T>
  static engine::Task<T*> LoadAsset(std::string assetBundleName, std::string assetName) {
    if (assetName.empty()) assetName = Stem(assetBundleName);
    return Module()->LoadAsset<T>(std::move(assetBundleName), std::move(assetName));
  }
  template <class T>
  static void LoadAsset(const std::string& assetBundleName, CallBack<T> callBack, LoadTakId takId,
                        std::string assetName) {
    int id = NextLoadId();
    if (takId) takId(id);
    if (assetName.empty()) assetName = Stem(assetBundleName);
    Module()->SynLoadAsset<T>(assetBundleName, assetName, [callBack, id](T* o) {
      if (callBack) callBack(id, o);
    });
  }
  static engine::Task<engine::Sprite*> LoadSprite(std::string assetBundleName);
  static engine::Task<engine::Sprite*> LoadSpriteForAll(std::string assetBundleName);
  static engine::Task<engine::Texture2D*> LoadTexture2DForAtlas(std::string uiAtlas, std::string spriteName);
  static engine::Task<void> LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress);
  static void LoadScene(const std::string& sceneName, std::function<void(int)> callBack, LoadTakId takId,
                        bool isAdditive, ProgressCallback cbProgress);

  static int NextLoadId();
  static int& lastLoadId();
  // The last path part cut before its first ".".
  static std::string Stem(const std::string& path);

 private:
  static AssetbundleModule* Module();
  static engine::Task<engine::Sprite*> SpriteFromTexture(std::string key, std::string bundle, std::string assetName);
};

}  // namespace GameFramework
