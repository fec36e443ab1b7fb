#include "resources/AssetUse.h"

#include <variant>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace GameFramework {

namespace {

void AddSprite(AssetUse::Textures& out, const engine::Sprite* sprite) {
  if (sprite && sprite->texture()) out.insert(sprite->texture());
}

void AddMaterial(AssetUse::Textures& out, const engine::Material* material) {
  if (!material) return;
  for (const auto& [name, value] : material->properties())
    if (const auto* t = std::get_if<engine::Ref<engine::Texture2D>>(&value))
      if (t->Get()) out.insert(t->Get());
}

bool MaterialShows(const AssetUse::Textures& inUse, const engine::Material& material) {
  AssetUse::Textures own;
  AddMaterial(own, &material);
  for (const auto* t : own)
    if (inUse.count(t)) return true;
  return false;
}

}  // namespace

AssetUse::Textures AssetUse::TexturesInUse() {
  Textures out;
  for (engine::Object* o : engine::Object::AllObjects()) {
    auto* graphic = dynamic_cast<engine::Graphic*>(o);
    if (!graphic) continue;
    AddMaterial(out, graphic->material());
    if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
      AddSprite(out, image->sprite());
      AddSprite(out, image->overrideSprite());
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
      if (raw->texture()) out.insert(raw->texture());
    }
  }
  return out;
}

bool AssetUse::Shows(const Textures& inUse, const engine::Object& asset) {
  if (const auto* t = dynamic_cast<const engine::Texture2D*>(&asset)) return inUse.count(t) != 0;
  if (const auto* s = dynamic_cast<const engine::Sprite*>(&asset)) return s->texture() && inUse.count(s->texture());
  if (const auto* a = dynamic_cast<const engine::SpriteAtlas*>(&asset)) return a->texture() && inUse.count(a->texture());
  if (const auto* m = dynamic_cast<const engine::Material*>(&asset)) return MaterialShows(inUse, *m);
  return false;
}

bool AssetUse::Shows(const Textures& inUse, const engine::AssetBundle& bundle) {
  if (inUse.empty()) return false;
  for (const engine::Object* o : bundle.LoadedObjects())
    if (Shows(inUse, *o)) return true;
  return false;
}

}  // namespace GameFramework
