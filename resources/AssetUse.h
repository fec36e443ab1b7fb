#pragma once
// Whether anything still points at an asset: a sprite that a handle refers to
// (an image showing it, a list keeping it for later), a texture or material
// referred to beyond the sprites cut from it. An atlas or bundle in use stays
// loaded, whatever its reference count says, so that nothing draws a
// released texture. Reads handle counts: no walk over the scene.

namespace engine {
class AssetBundle;
class Object;
}  // namespace engine

namespace GameFramework {

class AssetUse {
 public:
  // A sprite, sprite atlas, texture or material; other assets are never in use.
  static bool InUse(const engine::Object& asset);
  // Whether any object decoded from the bundle is.
  static bool InUse(const engine::AssetBundle& bundle);
};

}  // namespace GameFramework
