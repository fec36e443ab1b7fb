// The sprite and texture setters of UIExtension. They return at once; the
// target is set when the load completes, unless it was destroyed meanwhile.

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "resources/package/NewResLoadHelper.h"
#include "resources/package/YOResourcesModule.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {
namespace {

std::string AtlasPath(const std::string& uiAtlas) { return "UIAtlas/" + uiAtlas + ".spriteatlas"; }

// A name the atlas lacks clears the target.
void Assign(engine::Image* image, engine::Sprite* sprite, bool autoSetSize) {
  image->SetSprite(sprite);
  if (autoSetSize && image->sprite()) image->SetNativeSize();
}
void Assign(engine::SpriteRenderer* renderer, engine::Sprite* sprite, bool) { renderer->SetSprite(sprite); }

template <class T>
void LoadAtlasSprite(T* target, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize, bool now) {
  if (!target) return;
  engine::Ref<T> ref(target);
  UIAssets::Loader().LoadAtlas(AtlasPath(uiAtlas), now, [ref, spriteName, uiAtlas, autoSetSize](engine::SpriteAtlas* atlas) {
    if (!atlas) {
      CLog::Warning("图集[" + uiAtlas + "]加载失败");
      return;
    }
    if (T* t = ref.Get()) Assign(t, atlas->GetSprite(spriteName), autoSetSize);
  });
}

// The forms that hand out no handle never let go of what they loaded: one
// handle per atlas keeps it for the run.
std::map<std::string, NewResLoadHelper::Handle>& KeptAtlases() {
  static std::map<std::string, NewResLoadHelper::Handle> kept;
  static bool once = [] {
    TestResets::Add("UIExtension.keptAtlases", [] { kept.clear(); });
    return true;
  }();
  (void)once;
  return kept;
}

// The package pipeline's form; the handle holds the atlas's bundle until it
// is released (autoRelease: once the sprite is set) or let go of.
template <class T>
NewResLoadHelper::Handle LoadPackageSprite(T* target, const std::string& spriteName, const std::string& uiAtlas,
                                           bool autoSetSize, bool autoRelease) {
  if (!target) return nullptr;
  engine::Ref<T> ref(target);
  return NewResLoadHelper::LoadAsset(
      AtlasPath(uiAtlas), [ref, spriteName, uiAtlas, autoSetSize, autoRelease](const NewResLoadHelper::Handle& h) {
        if (!h || !h->Succeeded()) {
          CLog::Warning("图集[" + uiAtlas + "]加载失败");
          return;
        }
        auto* atlas = dynamic_cast<engine::SpriteAtlas*>(h->AssetObject());
        if (!atlas) return;
        T* t = ref.Get();
        if (!t) return;
        Assign(t, atlas->GetSprite(spriteName), autoSetSize);
        if (autoRelease) h->Release();
      });
}

template <class T>
void SetAtlasSprite(T* target, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize, bool now) {
  if (AppSetting::UseNewRes()) {
    auto h = LoadPackageSprite(target, spriteName, uiAtlas, autoSetSize, false);
    auto& kept = KeptAtlases()[uiAtlas];
    if (h && (!kept || (kept->IsDone() && !kept->Succeeded()))) kept = h;
  } else
    LoadAtlasSprite(target, spriteName, uiAtlas, autoSetSize, now);
}

template <class T>
NewResLoadHelper::Handle SetAtlasSpriteForNewRes(T* target, const std::string& spriteName, const std::string& uiAtlas,
                                                 bool autoSetSize, bool autoRelease) {
  if (!target) return nullptr;
  if (!AppSetting::UseNewRes()) {
    CLog::Error("此接口只支持新资源加载");
    return nullptr;
  }
  return LoadPackageSprite(target, spriteName, uiAtlas, autoSetSize, autoRelease);
}

}  // namespace

void UIExtension::SetSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                            bool autoSetSize) {
  SetAtlasSprite(image, spriteName, uiAtlas, autoSetSize, false);
}

void UIExtension::SetSpriteNow(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                               bool autoSetSize) {
  SetAtlasSprite(image, spriteName, uiAtlas, autoSetSize, true);
}

void UIExtension::SetSpriteImage(engine::SpriteRenderer* renderer, const std::string& spriteName,
                                 const std::string& uiAtlas) {
  SetAtlasSprite(renderer, spriteName, uiAtlas, false, false);
}

NewResLoadHelper::Handle UIExtension::SetSpriteForNewRes(engine::Image* image, const std::string& spriteName,
                                                         const std::string& uiAtlas, bool autoSetSize, bool autoRelease) {
  return SetAtlasSpriteForNewRes(image, spriteName, uiAtlas, autoSetSize, autoRelease);
}

NewResLoadHelper::Handle UIExtension::SetSpriteImageForNewRes(engine::SpriteRenderer* renderer,
                                                              const std::string& spriteName, const std::string& uiAtlas,
                                                              bool autoSetSize, bool autoRelease) {
  return SetAtlasSpriteForNewRes(renderer, spriteName, uiAtlas, autoSetSize, autoRelease);
}

namespace {
std::function<void(engine::Sprite*)> SetLoadedSprite(engine::Image* image, const std::string& name, bool autoSetSize) {
  engine::Ref<engine::Image> target(image);
  return [target, name, autoSetSize](engine::Sprite* sprite) {
    if (!sprite) {
      CLog::Error("图片加载失败[" + name + "]");
      return;
    }
    if (engine::Image* img = target.Get()) {
      img->SetSprite(sprite);
      if (autoSetSize) img->SetNativeSize();
    }
  };
}
}  // namespace

namespace {

// Sprites made over package textures, by texture name, each with the handle
// that holds its texture: what an image shows stays loaded. A sprite made
// anew for a reloaded texture retires the older one, which an image may still show.
struct MadeSprite {
  NewResLoadHelper::Handle handle;
  std::unique_ptr<engine::Sprite> sprite;
};
struct MadeSprites {
  std::map<std::string, MadeSprite> byName;
  std::vector<std::unique_ptr<engine::Sprite>> retired;
};
MadeSprites& Made() {
  static MadeSprites made;
  static bool once = [] {
    TestResets::Add("UIExtension.madeSprites", [] { made = MadeSprites(); });
    return true;
  }();
  (void)once;
  return made;
}

// The whole texture, pivot at its bottom-left, 100 pixels per unit, named like it.
engine::Routine PackageTextureSprite(std::string name, std::function<void(engine::Sprite*)> done) {
  auto* yo = GameFrameEntry::HaveModule<YOResourcesModule>();
  NewResLoadHelper::Handle h;
  if (yo) h = co_await yo->GetSpriteByTexture(name);
  auto* tex = h ? dynamic_cast<engine::Texture2D*>(h->AssetObject()) : nullptr;
  if (!tex) {
    done(nullptr);
    co_return;
  }
  auto& slot = Made().byName[name];
  if (!slot.sprite || slot.sprite->texture() != tex) {
    auto sprite = engine::Sprite::Create(
        tex, engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())), {0, 0}, 100);
    sprite->SetName(tex->Name());
    if (slot.sprite) Made().retired.push_back(std::move(slot.sprite));
    slot.sprite = std::move(sprite);
  }
  slot.handle = h;
  done(slot.sprite.get());
}

}  // namespace

void UIExtension::SetTexturesSprite(engine::Image* image, const std::string& name, bool autoSetSize) {
  if (!image) return;
  if (AppSetting::UseNewRes()) {
    engine::RoutineScheduler::Start(PackageTextureSprite(name, SetLoadedSprite(image, name, autoSetSize)));
    return;
  }
  UIAssets::Loader().LoadSprite(name, SetLoadedSprite(image, name, autoSetSize));
}

void UIExtension::SetTexturesSpriteForAll(engine::Image* image, const std::string& name, bool autoSetSize) {
  if (!image) return;
  UIAssets::Loader().LoadSpriteForAll(name, SetLoadedSprite(image, name, autoSetSize));
}

namespace {
// Hands the texture (or none) to done; the package's handle is let go of after.
void LoadTextureFor(const std::string& name, std::function<void(engine::Texture2D*)> done) {
  if (!AppSetting::UseNewRes()) {
    UIAssets::Loader().LoadTexture(name, std::move(done));
    return;
  }
  auto run = [](std::string name, std::function<void(engine::Texture2D*)> done) -> engine::Routine {
    NewResLoadHelper::Handle h = co_await NewResLoadHelper::LoadTextureAsync(name);
    done(h ? dynamic_cast<engine::Texture2D*>(h->AssetObject()) : nullptr);
  };
  engine::RoutineScheduler::Start(run(name, std::move(done)));
}
}  // namespace

void UIExtension::SetTextures(engine::RawImage* rawImage, const std::string& imgName) {
  if (!rawImage) return;
  engine::Ref<engine::RawImage> target(rawImage);
  LoadTextureFor(imgName, [target](engine::Texture2D* tex) {
    if (engine::RawImage* raw = target.Get()) raw->SetTexture(tex);  // null clears it
  });
}

engine::Task<> UIExtension::SetTexturesAwait(engine::RawImage* rawImage, std::string imgName) {
  if (!rawImage) co_return;
  engine::Ref<engine::RawImage> target(rawImage);
  auto set = std::make_shared<bool>(false);
  LoadTextureFor(imgName, [target, set](engine::Texture2D* tex) {
    if (engine::RawImage* raw = target.Get()) raw->SetTexture(tex);  // null clears it
    *set = true;
  });
  // The frame keeps `set` alive; the awaited predicate captures only a plain
  // pointer, as a temporary owning a shared_ptr in a co_await is destroyed
  // twice by this compiler.
  const bool* done = set.get();
  co_await engine::WaitUntil([done] { return *done; });
}

}  // namespace GameFramework
