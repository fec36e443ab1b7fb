/*
 * Copies an engine atlas into a list of named sprites and finds them again by exact name.
 */
#include "ui/graphics/Atlas.h"

#include "engine/assets/SpriteAtlas.h"

namespace AtlasSystem {

Atlas Atlas::FromSpriteAtlas(const engine::SpriteAtlas& atlas) {
  Atlas out(atlas.Name());
  for (engine::Sprite* s : atlas.GetSprites()) {
    SpriteInfo info;
    info.sprite = s;
    info.spirteName_no_suffix = s->Name();
    out.spriteInfos.push_back(std::move(info));
  }
  return out;
}

// Searches in list order, so the first of several equal names wins; an unknown name gives null.
engine::Sprite* Atlas::GetSprite(const std::string& name) const {
  for (const auto& info : spriteInfos)
    if (info.spirteName_no_suffix == name) return info.sprite.Get();
  return nullptr;
}

}  // namespace AtlasSystem
