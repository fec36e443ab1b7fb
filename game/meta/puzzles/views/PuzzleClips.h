#pragma once
// The clip masks of the picture-puzzle screen and the diamond screen (their
// picture viewports): the pieces and finished pictures drawn inside them hand
// their materials over, so nothing shows outside the viewport while a page slides.

#include "engine/core/GameObject.h"

namespace engine {
class Material;
}

namespace GameFramework {
class VFXClip_M;
}

namespace Tolvane {

class PuzzleClips {
 public:
  enum Screen { Collection = 0, Diamond = 1 };
  // The viewport's mask of a screen (added once); it stands until the viewport goes.
  static GameFramework::VFXClip_M* Attach(Screen screen, engine::GameObject* viewport);
  static GameFramework::VFXClip_M* Clip(Screen screen);
  // Both screens' masks, whichever exist, take the material.
  static void Refresh(engine::Material* material);
};

}  // namespace Tolvane
