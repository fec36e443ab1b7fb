#pragma once
// The loaded-resource record every caller of the legacy pipeline receives:
// one loaded bundle, its main asset, the request's arguments, instantiation
// and sprite helpers, and the callback that unloads the bundle again.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "framework/LogText.h"

namespace GameFramework {

enum class LoadState { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

class IResCallBackInfo {
 public:
  virtual ~IResCallBackInfo() = default;
  virtual engine::Object* mainObject() = 0;
  virtual engine::GameObject* Instantiate(bool active) = 0;
  virtual const ArgList& Args() const = 0;
  template <class T>
  T GetArg(int index) const {
    const ArgList& a = Args();
    if (index < 0 || index >= static_cast<int>(a.size()) || !a[index].has_value()) return T{};
    return std::any_cast<T>(a[index]);  // another type throws std::bad_any_cast
  }
};

class ResourcesInfo : public IResCallBackInfo {
 public:
  using OnUnloadedHandler = std::function<void(ResourcesInfo&)>;

  bool isUnloaded = false;
  OnUnloadedHandler onUnloaded;
  std::string bundleName;
  ArgList args;

  engine::AssetBundle* MyAssetBundle() const { return bundle_.Get(); }
  void SetBundle(engine::AssetBundle* bundle) { bundle_ = bundle; }
  bool isReady() const { return ready_; }
  void SetIsReady(bool on) { ready_ = on; }
  int refCount() const { return refCount_; }

  engine::Object* mainObject() override { return mainObjectInner(); }
  virtual engine::Object* mainObjectInner();
  const ArgList& Args() const override { return args; }
  // The first argument of type T, or T's default.
  template <class T>
  T GetArg() const {
    for (const auto& a : args)
      if (a.type() == typeid(T)) return std::any_cast<T>(a);
    return T{};
  }
  using IResCallBackInfo::GetArg;

  template <class T>
  T* LoadAsset(engine::Object* ignored, const std::string& assetName) {
    auto* b = bundle_.Get();
    return b ? b->LoadAsset<T>(assetName) : nullptr;
  }

  virtual void Unload(bool notify);
  engine::GameObject* Instantiate() { return Instantiate(true); }
  engine::GameObject* Instantiate(bool active) override;
  virtual engine::GameObject* Instantiate(engine::Vector3 position, engine::Quaternion rotation, bool active);
  // A sprite over the whole main texture; the first call's pivot is kept.
  virtual engine::Sprite* LoadSprite(float pivotX, float pivotY);
  // A texture holding the pixels of one sprite of the main atlas, made once per sprite name.
  virtual engine::Texture2D* LoadTextureForAtlas(const std::string& spriteName);

 private:
  engine::Ref<engine::AssetBundle> bundle_;
  engine::Ref<engine::Object> mainAsset_;
  std::unique_ptr<engine::Sprite> sprite_;
  std::map<std::string, std::unique_ptr<engine::Texture2D>> atlasTextures_;
  bool ready_ = false;
  int refCount_ = 0;
};

}  // namespace GameFramework
