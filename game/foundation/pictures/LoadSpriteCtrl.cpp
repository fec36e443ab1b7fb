#include "game/foundation/pictures/LoadSpriteCtrl.h"

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "resources/ResLoadHelper.h"

namespace Tolvane {

namespace {
GameFramework::LoadAssetCompleteHandler MainObjectTo(std::function<void(engine::Object*)> done) {
  return [done](const GameFramework::ResourcesInfoPtr& info) {
    if (done) done(info ? info->mainObject() : nullptr);
  };
}
}  // namespace

void LoadSpriteCtrl::LoadTexture(const std::string& path, std::function<void(engine::Object*)> done) {
  GameFramework::ResLoadHelper::LoadTexture(path, MainObjectTo(std::move(done)));
}

void LoadSpriteCtrl::LoadMaterial(const std::string& path, std::function<void(engine::Object*)> done) {
  GameFramework::ResLoadHelper::LoadMaterial(path, MainObjectTo(std::move(done)));
}

LoadSpriteCtrl::LoadSpriteCtrl() : alive_(std::make_shared<LoadSpriteCtrl*>(this)) {}
LoadSpriteCtrl::~LoadSpriteCtrl() = default;

void LoadSpriteCtrl::SetSprite(const std::string& path, std::function<void(engine::Sprite*)> callback) {
  auto it = sprites_.find(path);
  if (it != sprites_.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  loadTexture(path, [weak, path, callback](engine::Object* asset) {
    auto* texture = dynamic_cast<engine::Texture2D*>(asset);
    auto self = weak.lock();
    if (!texture || !self) return;
    LoadSpriteCtrl& c = **self;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0, 0));
    engine::Sprite* raw = sprite.get();
    c.sprites_[path] = engine::Ref<engine::Sprite>(raw);
    c.ownedSprites_[path] = std::move(sprite);
    if (callback) callback(raw);
  });
}

namespace {

// A cached asset answers at once; otherwise it loads through the given loader
// and joins the cache, unless the control is gone by then.
template <class T>
void CachedLoad(const std::string& path, std::map<std::string, engine::Ref<T>> LoadSpriteCtrl::*cache,
                const std::shared_ptr<LoadSpriteCtrl*>& alive, LoadSpriteCtrl& self,
                const std::function<void(const std::string&, std::function<void(engine::Object*)>)>& load,
                std::function<void(T*)> callback) {
  auto& entries = self.*cache;
  auto it = entries.find(path);
  if (it != entries.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive;
  load(path, [weak, path, cache, callback](engine::Object* asset) {
    auto* typed = dynamic_cast<T*>(asset);
    auto owner = weak.lock();
    if (!typed || !owner) return;
    ((**owner).*cache)[path] = engine::Ref<T>(typed);
    if (callback) callback(typed);
  });
}

}  // namespace

void LoadSpriteCtrl::SetTexture(const std::string& path, std::function<void(engine::Texture2D*)> callback) {
  CachedLoad<engine::Texture2D>(path, &LoadSpriteCtrl::textures_, alive_, *this, loadTexture,
                                std::move(callback));
}

void LoadSpriteCtrl::SetMaterial(const std::string& path, std::function<void(engine::Material*)> callback) {
  CachedLoad<engine::Material>(path, &LoadSpriteCtrl::materials_, alive_, *this, loadMaterial,
                               std::move(callback));
}

}  // namespace Tolvane
