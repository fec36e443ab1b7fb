#pragma once
// What the live graphics show: the textures of their sprites, raw textures and
// materials. A bundle or atlas whose texture one of them shows stays loaded,
// whatever its reference count says, so that nothing draws a released texture.

#include <unordered_set>

namespace engine {
class AssetBundle;
class Object;
class Texture2D;
}  // namespace engine

namespace GameFramework {

class AssetUse {
 public:
  using Textures = std::unordered_set<const engine::Texture2D*>;

  // One walk over every live object.
  static Textures TexturesInUse();
  // Whether the asset (a texture, sprite, sprite atlas or material) shows one of them.
  static bool Shows(const Textures& inUse, const engine::Object& asset);
  // Whether any object decoded from the bundle does.
  static bool Shows(const Textures& inUse, const engine::AssetBundle& bundle);
};

}  // namespace GameFramework
