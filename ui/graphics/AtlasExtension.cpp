/*
 * Sets a named sprite from a named UI atlas on an image or a 2D sprite renderer. The public
 * setters differ in the target type, the start of the load and the warning text, and all go
 * through one template, Load. When the atlas arrives, its callback builds a lookup from the sheet
 * and passes the found sprite to the Assign overload for the target's type.
 */
#include "ui/graphics/AtlasExtension.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/CLog.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/graphics/Atlas.h"

namespace Tolvane {
namespace {

void Assign(engine::Image* image, engine::Sprite* sprite, bool autoSetSize) {
  image->SetSprite(sprite);  // a missing name clears the image
  // Sizing needs a sprite, so an image cleared by a missing name keeps its size.
  if (autoSetSize && image->sprite()) image->SetNativeSize();
}
void Assign(engine::SpriteRenderer* renderer, engine::Sprite* sprite, bool) { renderer->SetSprite(sprite); }

// The caller builds the failure text, since only it knows which wording applies.
template <class T>
void Load(T* image, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize, bool now,
          std::string failure) {
  // The UI's loader answers from the package too, so both pipelines set the sprite.
  if (!image) return;
  // The callback can run after the target was destroyed, so it holds a Ref and asks again; a raw
  // pointer could dangle.
  engine::Ref<T> target(image);
  GameFramework::UIAssets::Loader().LoadAtlas(
      "UIAtlas/" + uiAtlas + ".asset", now,
      [target, spriteName, autoSetSize, failure = std::move(failure)](engine::SpriteAtlas* loaded) {
        T* img = target.Get();
        // Tested before the load result, so a failed load for a vanished target logs nothing.
        if (!img) return;
        if (!loaded) {
          GameFramework::CLog::Warning(failure);
          return;
        }
        AtlasSystem::Atlas atlas = AtlasSystem::Atlas::FromSpriteAtlas(*loaded);
        Assign(img, atlas.GetSprite(spriteName), autoSetSize);
      });
}

}  // namespace

void AtlasExtension::SetSpriteNew(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                                  bool autoSetSize) {
  Load(image, spriteName, uiAtlas, autoSetSize, false, "新版图集[" + uiAtlas + "]加载失败");
}

void AtlasExtension::SetSpriteNowNew(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                                     bool autoSetSize) {
  Load(image, spriteName, uiAtlas, autoSetSize, true, "图集[" + uiAtlas + "]加载失败");
}

}  // namespace Tolvane

namespace Tolvane {

void AtlasExtension::SetSpriteImageNew(engine::SpriteRenderer* renderer, const std::string& spriteName,
                                       const std::string& uiAtlas) {
  Load(renderer, spriteName, uiAtlas, false, false, "图集[" + uiAtlas + "]加载失败");
}

}  // namespace Tolvane
