// The sprite and texture setters of UIExtension. They return at once; the
// target is set when the load completes, unless it was destroyed meanwhile.

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {
namespace {

std::string AtlasPath(const std::string& uiAtlas) { return "UIAtlas/" + uiAtlas + ".spriteatlas"; }

void LoadAtlasSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize,
                     bool now) {
  if (!image) return;
  engine::Ref<engine::Image> target(image);
  UIAssets::Loader().LoadAtlas(AtlasPath(uiAtlas), now,
                               [target, spriteName, uiAtlas, autoSetSize](engine::SpriteAtlas* atlas) {
                                 if (!atlas) {
                                   CLog::Warning("图集[" + uiAtlas + "]加载失败");
                                   return;
                                 }
                                 engine::Image* img = target.Get();
                                 if (!img) return;
                                 // A name the atlas lacks clears the image.
                                 img->SetSprite(atlas->GetSprite(spriteName));
                                 if (autoSetSize && img->sprite()) img->SetNativeSize();
                               });
}

}  // namespace

void UIExtension::SetSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                            bool autoSetSize) {
  LoadAtlasSprite(image, spriteName, uiAtlas, autoSetSize, false);
}

void UIExtension::SetSpriteNow(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                               bool autoSetSize) {
  LoadAtlasSprite(image, spriteName, uiAtlas, autoSetSize, true);
}

bool UIExtension::SetSpriteForNewRes(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                                     bool autoSetSize, bool autoRelease) {
  if (!image) return false;
  if (!AppSetting::UseNewRes()) {
    CLog::Error("此接口只支持新资源加载");
    return false;
  }
  LoadAtlasSprite(image, spriteName, uiAtlas, autoSetSize, false);
  return true;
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

void UIExtension::SetTexturesSprite(engine::Image* image, const std::string& name, bool autoSetSize) {
  if (!image) return;
  UIAssets::Loader().LoadSprite(name, SetLoadedSprite(image, name, autoSetSize));
}

void UIExtension::SetTexturesSpriteForAll(engine::Image* image, const std::string& name, bool autoSetSize) {
  if (!image) return;
  UIAssets::Loader().LoadSpriteForAll(name, SetLoadedSprite(image, name, autoSetSize));
}

void UIExtension::SetTextures(engine::RawImage* rawImage, const std::string& imgName) {
  if (!rawImage) return;
  engine::Ref<engine::RawImage> target(rawImage);
  UIAssets::Loader().LoadTexture(imgName, [target](engine::Texture2D* tex) {
    if (engine::RawImage* raw = target.Get()) raw->SetTexture(tex);  // null clears it
  });
}

engine::Task<> UIExtension::SetTexturesAwait(engine::RawImage* rawImage, std::string imgName) {
  if (!rawImage) co_return;
  engine::Ref<engine::RawImage> target(rawImage);
  auto set = std::make_shared<bool>(false);
  UIAssets::Loader().LoadTexture(imgName, [target, set](engine::Texture2D* tex) {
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
