/*
 * Gives callers the contents of one loaded bundle. The main asset is fetched on first use and
 * cached, and the instantiation, sprite and atlas helpers all start from it, returning null when
 * it is missing or of another type. Unload drops the cached objects and tells the loader through
 * onUnloaded.
 */
#include "resources/ResourcesInfo.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Transform.h"
#include "framework/CLog.h"
#include "resources/SpriteTextureCopy.h"

namespace GameFramework {

engine::Object* ResourcesInfo::mainObjectInner() {
  // After Unload the record is still marked ready but has no bundle, so this path logs and returns
  // null.
  if (!mainAsset_ && ready_) {
    auto* b = bundle_.Get();
    if (!b) {
      CLog::AssetBundlesLog("LoadrID" + bundleName + "异常");
      return nullptr;
    }
    auto names = b->GetAllAssetNames();
    if (!names.empty()) mainAsset_ = b->LoadAsset(names.front());
  }
  return mainAsset_.Get();
}

void ResourcesInfo::Unload(bool notify) {
  bundle_.Reset();
  sprite_.reset();
  args.clear();
  mainAsset_.Reset();
  if (notify && onUnloaded) {
    // Moved out and cleared first, so a second Unload cannot notify again. The callback drops the
    // loader's reference, so the caller must hold another: isUnloaded is written afterwards.
    auto cb = std::move(onUnloaded);
    onUnloaded = nullptr;
    cb(*this);
  }
  isUnloaded = true;
}

engine::GameObject* ResourcesInfo::Instantiate(bool active) {
  auto* tpl = dynamic_cast<engine::ObjectTemplate*>(mainObjectInner());
  if (!tpl) return nullptr;
  engine::GameObject* clone = tpl->Instantiate();
  if (!clone) return nullptr;
  clone->SetActive(active);
  clone->SetName(tpl->Name());
  return clone;
}

engine::GameObject* ResourcesInfo::Instantiate(engine::Vector3 position, engine::Quaternion rotation, bool active) {
  auto* tpl = dynamic_cast<engine::ObjectTemplate*>(mainObjectInner());
  if (!tpl) return nullptr;
  engine::GameObject* clone = tpl->Instantiate();
  if (!clone) return nullptr;
  // Placed before SetActive, so whatever activation triggers sees the final position.
  clone->transform().SetPosition(position);
  clone->transform().SetRotation(rotation);
  clone->SetActive(active);
  clone->SetName(tpl->Name());
  return clone;
}

engine::Sprite* ResourcesInfo::LoadSprite(float pivotX, float pivotY) {
  if (sprite_) return sprite_.get();
  auto* tex = dynamic_cast<engine::Texture2D*>(mainObjectInner());
  if (!tex) return nullptr;
  // The record owns the sprite, so the returned pointer is valid until Unload. A 256x128 texture
  // gives the rectangle (0, 0, 256, 128).
  sprite_ = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(tex->width()),
                                                     static_cast<float>(tex->height())),
                                   engine::Vector2(pivotX, pivotY));
  if (sprite_) sprite_->SetName(tex->Name());
  return sprite_.get();
}

engine::Texture2D* ResourcesInfo::LoadTextureForAtlas(const std::string& spriteName) {
  // One texture per sprite: a single shared slot would answer every later
  // sprite with the first one's pixels.
  if (auto it = atlasTextures_.find(spriteName); it != atlasTextures_.end()) return it->second.get();
  auto* atlas = dynamic_cast<engine::SpriteAtlas*>(mainObjectInner());
  if (!atlas) return nullptr;
  engine::Sprite* sprite = atlas->GetSprite(spriteName);
  auto tex = sprite ? CopySpriteTexture(*sprite, spriteName) : nullptr;
  // A failure is not cached, so the next call for this name tries again.
  if (!tex) return nullptr;
  auto* out = tex.get();
  atlasTextures_[spriteName] = std::move(tex);
  return out;
}

}  // namespace GameFramework
