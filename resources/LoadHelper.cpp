#include "resources/LoadHelper.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "resources/SpriteTextureCopy.h"

namespace GameFramework {

AssetbundleModule* LoadHelper::Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

int& LoadHelper::lastLoadId() {
  static int id = 0;
  [[maybe_unused]] static const bool reset = TestResets::Add("LoadHelper::lastLoadId", [] { id = 0; });
  return id;
}

int LoadHelper::NextLoadId() {
  int& last = lastLoadId();
  last = last == 2147483646 ? 0 : last + 1;
  return last;
}

std::string LoadHelper::Stem(const std::string& path) {
  std::string last = AssetbundleModule::LastPathPart(path);
  return last.substr(0, last.find('.'));
}

engine::Task<engine::Texture2D*> LoadHelper::LoadTexture(std::string name) {
  return Module()->LoadAsset<engine::Texture2D>("Textures/" + name + ".png", AssetbundleModule::LastPathPart(name));
}

void LoadHelper::LoadTexture(const std::string& name, CallBack<engine::Texture2D> callBack, LoadTakId takId) {
  int id = NextLoadId();
  if (takId) takId(id);
  Module()->SynLoadAsset<engine::Texture2D>("Textures/" + name + ".png", AssetbundleModule::LastPathPart(name),
                                            [callBack, id](engine::Texture2D* t) {
                                              if (callBack) callBack(id, t);
                                            });
}

engine::Task<engine::GameObject*> LoadHelper::LoadPrefab(std::string name) {
  return Module()->LoadPrefab("Prefabs/" + name, {});
}

void LoadHelper::LoadPrefab(const std::string& name, CallBack<engine::GameObject> callBack, LoadTakId takId) {
  int id = NextLoadId();
  if (takId) takId(id);
  Module()->SynLoadPrefab("Prefabs/" + name, [callBack, id](engine::GameObject* g) {
    if (callBack) callBack(id, g);
  });
}

engine::Task<engine::GameObject*> LoadHelper::LoadModelPrefab(std::string name) {
  return Module()->LoadPrefab("Model/" + name, {});
}

void LoadHelper::LoadModelPrefab(const std::string& name, CallBack<engine::GameObject> callBack, LoadTakId takId) {
  int id = NextLoadId();
  if (takId) takId(id);
  Module()->SynLoadPrefab("Model/" + name, [callBack, id](engine::GameObject* g) {
    if (callBack) callBack(id, g);
  });
}

engine::Task<engine::AudioClip*> LoadHelper::LoadSound(std::string name) {
  std::string stem = Stem(name);
  return Module()->LoadAsset<engine::AudioClip>(std::move(name), std::move(stem));
}

engine::Task<engine::Sprite*> LoadHelper::SpriteFromTexture(std::string key, std::string bundle,
                                                             std::string assetName) {
  if (engine::Sprite* cached = Module()->GetSprite(key)) co_return cached;
  engine::Texture2D* tex = co_await Module()->LoadAsset<engine::Texture2D>(bundle, assetName);
  if (!tex) co_return nullptr;
  auto sprite = engine::Sprite::Create(
      tex, engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
      engine::Vector2(0, 0));
  if (!sprite) co_return nullptr;
  sprite->SetName(tex->Name());
  engine::Sprite* out = sprite.get();
  Module()->AddSprite(key, std::move(sprite));
  co_return out;
}

engine::Task<engine::Sprite*> LoadHelper::LoadSprite(std::string name) {
  std::string bundle = "Textures/" + name + ".png";
  std::string asset = AssetbundleModule::LastPathPart(name);
  return SpriteFromTexture(std::move(name), std::move(bundle), std::move(asset));
}

engine::Task<engine::Sprite*> LoadHelper::LoadSpriteForAll(std::string name) {
  std::string last = AssetbundleModule::LastPathPart(name);
  auto dot = last.rfind('.');
  std::string asset = dot == std::string::npos ? last : last.substr(0, dot);
  std::string bundle = name;
  return SpriteFromTexture(std::move(name), std::move(bundle), std::move(asset));
}

engine::Task<engine::Texture2D*> LoadHelper::LoadTexture2DForAtlas(std::string uiAtlas, std::string spriteName) {
  // Keyed by atlas and sprite: two atlases may hold sprites of one name.
  std::string key = uiAtlas + "/" + spriteName;
  if (engine::Texture2D* cached = Module()->GetTexture2D(key)) co_return cached;
  engine::SpriteAtlas* atlas = co_await Module()->LoadSpriteAtlas(uiAtlas);
  engine::Sprite* sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
  auto tex = sprite ? CopySpriteTexture(*sprite, spriteName) : nullptr;
  if (!tex) co_return nullptr;
  engine::Texture2D* out = tex.get();
  Module()->AddGetTexture2D(key, std::move(tex));
  co_return out;
}

engine::Task<void> LoadHelper::LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress) {
  return Module()->LoadScene(std::move(sceneName), isAdditive, std::move(cbProgress));
}

void LoadHelper::LoadScene(const std::string& sceneName, std::function<void(int)> callBack, LoadTakId takId,
                           bool isAdditive, ProgressCallback cbProgress) {
  int id = NextLoadId();
  if (takId) takId(id);
  auto run = [](std::string scene, bool additive, ProgressCallback progress, std::function<void(int)> cb,
                int id) -> engine::Task<void> {
    co_await LoadScene(std::move(scene), additive, std::move(progress));
    if (cb) cb(id);
  };
  engine::RoutineScheduler::Start(run(sceneName, isAdditive, std::move(cbProgress), std::move(callBack), id));
}

}  // namespace GameFramework
