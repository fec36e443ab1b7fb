/*
 * Fetches sprites, textures and materials by path and remembers them, so a repeated request is
 * answered from the map inside the call. Otherwise the start-up services load the asset, and the
 * answer is checked, stored and handed to the callback. An asset of the wrong type, or none, ends
 * the request without a callback.
 */
#include "game/startup/pictures/LoadSpriteCtrl.h"

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "game/startup/seams/StartupServices.h"

namespace Tolvane {

// Pending loads hold only a weak pointer to alive_; once the controller is destroyed, lock() fails
// and a late answer is dropped.
LoadSpriteCtrl::LoadSpriteCtrl() : alive_(std::make_shared<LoadSpriteCtrl*>(this)) {}
LoadSpriteCtrl::~LoadSpriteCtrl() = default;

void LoadSpriteCtrl::SetSprite(const std::string& path, std::function<void(engine::Sprite*)> callback) {
  auto it = sprites_.find(path);
  // An entry whose object has gone tests false and is loaded again.
  if (it != sprites_.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  StartupServices::Get().loadTexture(path, [weak, path, callback](engine::Object* asset) {
    auto* texture = dynamic_cast<engine::Texture2D*>(asset);
    auto self = weak.lock();
    if (!texture || !self) return;
    LoadSpriteCtrl& c = **self;
    auto sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0, 0));
    // Taken before the move below empties sprite. ownedSprites_ keeps the sprite alive, while
    // sprites_ serves the lookup.
    engine::Sprite* raw = sprite.get();
    c.sprites_[path] = engine::Ref<engine::Sprite>(raw);
    c.ownedSprites_[path] = std::move(sprite);
    if (callback) callback(raw);
  });
}

void LoadSpriteCtrl::SetTexture(const std::string& path, std::function<void(engine::Texture2D*)> callback) {
  auto it = textures_.find(path);
  if (it != textures_.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  StartupServices::Get().loadTexture(path, [weak, path, callback](engine::Object* asset) {
    auto* texture = dynamic_cast<engine::Texture2D*>(asset);
    auto self = weak.lock();
    if (!texture || !self) return;
    (*self)->textures_[path] = engine::Ref<engine::Texture2D>(texture);
    // Called after storing, so a callback that asks for the same path again is answered from the
    // map.
    if (callback) callback(texture);
  });
}

void LoadSpriteCtrl::SetMaterial(const std::string& path, std::function<void(engine::Material*)> callback) {
  auto it = materials_.find(path);
  if (it != materials_.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  StartupServices::Get().loadMaterial(path, [weak, path, callback](engine::Object* asset) {
    auto* material = dynamic_cast<engine::Material*>(asset);
    auto self = weak.lock();
    if (!material || !self) return;
    (*self)->materials_[path] = engine::Ref<engine::Material>(material);
    if (callback) callback(material);
  });
}

}  // namespace Tolvane
