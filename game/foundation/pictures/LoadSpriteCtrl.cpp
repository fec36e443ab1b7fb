/*
 * Loads sprites, textures and materials by path and answers through callbacks, at once when a
 * requested asset is cached. SetSprite and the sprite part of a preload meet in LoadSprite, which
 * lets requests for the same path share one load; SetTexture and SetMaterial go through
 * CachedLoad. The static loaders choose between the package and the bundle pipeline. A load may
 * end after the control is gone, so the callbacks hold a weak pointer to alive_ and stop when it
 * has expired.
 */
#include "game/foundation/pictures/LoadSpriteCtrl.h"

#include <map>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResLoadHelper.h"
#include "resources/package/NewResLoadHelper.h"

namespace Tolvane {

namespace {
GameFramework::LoadAssetCompleteHandler MainObjectTo(std::function<void(engine::Object*)> done) {
  return [done](const GameFramework::ResourcesInfoPtr& info) {
    if (done) done(info ? info->mainObject() : nullptr);
  };
}
// The package pipeline: the last handle of each picture is kept, as the
// bundle pipeline keeps its record, so the picture stays while it is shown.
void FromPackage(const std::string& location, GameFramework::NewResLoadHelper::Handle (*load)(
                     const std::string&, GameFramework::YOResourcesModule::AssetCallback, GameFramework::ArgList),
                 std::function<void(engine::Object*)> done) {
  static std::map<std::string, GameFramework::NewResLoadHelper::Handle> kept;
  auto handle = load(location, [done](const GameFramework::NewResLoadHelper::Handle& h) {
    if (done) done(h ? h->AssetObject() : nullptr);
  }, {});
  // The map is static, so a picture's handle outlives the control that asked for it, until a later
  // load of the same path replaces it.
  if (handle) kept[location] = std::move(handle);
}
}  // namespace

void LoadSpriteCtrl::LoadTexture(const std::string& path, std::function<void(engine::Object*)> done) {
  if (GameFramework::AppSetting::UseNewRes())
    return FromPackage("Textures/" + path, &GameFramework::NewResLoadHelper::LoadAsset, std::move(done));
  GameFramework::ResLoadHelper::LoadTexture(path, MainObjectTo(std::move(done)));
}

void LoadSpriteCtrl::LoadMaterial(const std::string& path, std::function<void(engine::Object*)> done) {
  if (GameFramework::AppSetting::UseNewRes())
    return FromPackage(path, &GameFramework::NewResLoadHelper::LoadMaterial, std::move(done));
  GameFramework::ResLoadHelper::LoadMaterial(path, MainObjectTo(std::move(done)));
}

LoadSpriteCtrl::LoadSpriteCtrl() : alive_(std::make_shared<LoadSpriteCtrl*>(this)) {}
// Defined here because the header only forward-declares Sprite, and the owned sprites need the
// full type to be deleted.
LoadSpriteCtrl::~LoadSpriteCtrl() = default;

// Passes no failure handler, so a load that brings no texture ends without calling back.
void LoadSpriteCtrl::SetSprite(const std::string& path, std::function<void(engine::Sprite*)> callback) {
  LoadSprite(path, std::move(callback), nullptr);
}

void LoadSpriteCtrl::LoadSprite(const std::string& path, std::function<void(engine::Sprite*)> callback,
                                std::function<void()> failed) {
  auto it = sprites_.find(path);
  if (it != sprites_.end() && it->second) {
    if (callback) callback(it->second.Get());
    return;
  }
  // One load per path: a request made while it is on its way waits for it,
  // so every image gets the one sprite and none is destroyed under an image.
  auto& waiting = waitingSprites_[path];
  // Read before this request joins the list, which is non-empty from then on; only the first
  // request starts the load.
  const bool loading = !waiting.empty();
  waiting.push_back({std::move(callback), std::move(failed)});
  if (loading) return;
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  loadTexture(path, [weak, path](engine::Object* asset) {
    auto self = weak.lock();
    if (!self) return;
    LoadSpriteCtrl& c = **self;
    // The list is taken out before anything is called, so a callback that asks for the same path
    // again, for instance after a failure, starts afresh instead of growing a list that is being
    // walked.
    std::vector<SpriteWait> callbacks;
    if (auto w = c.waitingSprites_.find(path); w != c.waitingSprites_.end()) {
      callbacks = std::move(w->second);
      c.waitingSprites_.erase(w);
    }
    auto* texture = dynamic_cast<engine::Texture2D*>(asset);
    if (!texture) {
      for (auto& w : callbacks)
        if (w.failed) w.failed();
      return;
    }
    engine::Sprite* raw = nullptr;
    if (auto have = c.sprites_.find(path); have != c.sprites_.end() && have->second && have->second->texture() == texture) {
      raw = have->second.Get();
    } else {
      auto sprite = engine::Sprite::Create(
          texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
          engine::Vector2(0, 0));
      raw = sprite.get();
      c.sprites_[path] = engine::Ref<engine::Sprite>(raw);
      auto& owned = c.ownedSprites_[path];
      // The replaced sprite moves to the retired list instead of being destroyed, because callers
      // were given raw pointers to it.
      if (owned) c.retiredSprites_.push_back(std::move(owned));
      owned = std::move(sprite);
    }
    for (auto& w : callbacks)
      if (w.callback) w.callback(raw);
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
    // A load that gives nothing or another type ends here without a callback, and the cache stays
    // as it was.
    if (!typed || !owner) return;
    LoadSpriteCtrl::SetCache(path, typed, &((**owner).*cache));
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

// Counts each entry once, loaded or failed: three entries report (1, 3), (2, 3), (3, 3) and then
// completion. An empty set completes at once without a progress call. The fields are set before
// the first load starts, because a cached sprite is counted before LoadSprite returns.
void LoadSpriteCtrl::StartPreload(std::vector<PreloadEntry> entries, std::function<void(int, int)> progress,
                                  std::function<void()> completion) {
  preloadSet_ = std::move(entries);
  preloadFinished_ = 0;
  preloadProgress_ = std::move(progress);
  preloadCompletion_ = std::move(completion);
  if (preloadSet_.empty()) {
    if (auto done = std::move(preloadCompletion_)) done();
    preloadCompletion_ = nullptr;
    return;
  }
  std::weak_ptr<LoadSpriteCtrl*> weak = alive_;
  // A later preload replaces this one: its late loads count for nothing.
  const auto set = std::make_shared<int>(++preloadRun_);
  // On a new control the second StartPreload makes preloadRun_ 2, so loads holding 1 no longer
  // count, though what they bring still enters the caches.
  auto counted = [weak, set](auto* asset) {
    auto self = weak.lock();
    if (self && (**self).preloadRun_ == *set) (**self).OnPreloadItemLoaded(asset);
  };
  auto failedFor = [counted](const std::string& path) {
    return [counted, path] {
      GameFramework::CLog::Warning("LoadSpriteCtrl: preload failed [" + path + "]");
      counted(static_cast<engine::Object*>(nullptr));
    };
  };
  // The loop walks a copy, as a callback run inside it may start another preload and replace
  // preloadSet_.
  const auto entriesNow = preloadSet_;
  for (const auto& e : entriesNow) {
    const std::string path = e.path;
    switch (e.kind) {
      case PreloadKind::Sprite:
        LoadSprite(path, [counted](engine::Sprite* s) { counted(s); }, failedFor(path));
        break;
      case PreloadKind::Texture:
      case PreloadKind::Material: {
        const bool texture = e.kind == PreloadKind::Texture;
        auto fail = failedFor(path);
        (texture ? loadTexture : loadMaterial)(path, [weak, counted, fail, path, texture](engine::Object* asset) {
          auto self = weak.lock();
          if (!self) return;
          if (texture) {
            auto* t = dynamic_cast<engine::Texture2D*>(asset);
            // SetCache ignores null, so a failed load stores nothing and goes on to fail(), which
            // logs it and counts it.
            SetCache(path, t, &(**self).textures_);
            t ? counted(t) : fail();
          } else {
            auto* m = dynamic_cast<engine::Material*>(asset);
            SetCache(path, m, &(**self).materials_);
            m ? counted(m) : fail();
          }
        });
        break;
      }
    }
  }
}

}  // namespace Tolvane
