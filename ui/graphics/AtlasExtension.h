#pragma once
// The game's common sprite setter: sprite S of the game's atlas A
// ("UIAtlas/" + A + ".asset"), set on an image when the load completes.
// Legacy resource pipeline only: with the package pipeline nothing is set.

#include <string>

namespace engine {
class Image;
class SpriteRenderer;
}

namespace Tolvane {

class AtlasExtension {
 public:
  static void SetSpriteNew(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                           bool autoSetSize = false);
  // Starts the load at once instead of queueing it.
  static void SetSpriteNowNew(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                              bool autoSetSize = false);
  // The same on a 2D sprite renderer of a world object.
  static void SetSpriteImageNew(engine::SpriteRenderer* renderer, const std::string& spriteName,
                                const std::string& uiAtlas);
};

}  // namespace Tolvane
