/*
 * Tells from handle counts alone whether a loaded asset is still referred to from outside. The
 * asset overload sorts by dynamic type, and the bundle overload runs over the decoded objects;
 * both discount the handles that sprites hold on their own texture.
 */
#include "resources/AssetUse.h"

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"

namespace GameFramework {

namespace {

bool AtlasInUse(const engine::SpriteAtlas& atlas) {
  long cut = 0;  // each sprite of the atlas refers to its texture
  for (const engine::Sprite* s : atlas.GetSprites()) {
    if (s->HandleCount() > 0) return true;
    if (s->texture() == atlas.texture()) ++cut;
  }
  // With 12 sprites cut from the texture, 12 handles are the atlas's own and a 13th means use.
  // Without a texture the answer is false.
  return atlas.texture() && atlas.texture()->HandleCount() > cut;
}

}  // namespace

bool AssetUse::InUse(const engine::Object& asset) {
  if (const auto* a = dynamic_cast<const engine::SpriteAtlas*>(&asset)) return AtlasInUse(*a);
  if (dynamic_cast<const engine::Sprite*>(&asset) || dynamic_cast<const engine::Material*>(&asset))
    return asset.HandleCount() > 0;
  if (const auto* t = dynamic_cast<const engine::Texture2D*>(&asset)) return t->HandleCount() > 0;
  return false;
}

bool AssetUse::InUse(const engine::AssetBundle& bundle) {
  const auto objects = bundle.LoadedObjects();
  // Sprites the bundle holds refer to its textures: those handles are its own.
  std::map<const engine::Texture2D*, long> own;
  for (const engine::Object* o : objects)
    if (const auto* s = dynamic_cast<const engine::Sprite*>(o))
      if (s->texture()) ++own[s->texture()];
  for (const engine::Object* o : objects) {
    if (const auto* t = dynamic_cast<const engine::Texture2D*>(o)) {
      auto it = own.find(t);
      // Textures are compared here because InUse(*o) would count the bundle's own sprites as
      // users.
      if (t->HandleCount() > (it == own.end() ? 0 : it->second)) return true;
    } else if (InUse(*o)) {
      return true;
    }
  }
  return false;
}

}  // namespace GameFramework
