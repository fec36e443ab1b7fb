#pragma once
// Keeps a layout's or a scene's sprite atlases referenced, so that they stay
// loaded with it; nothing reads the list.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteAtlas;
}

namespace GameFramework {

class SpriteAtlasList : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteAtlas>> AtlasList;
};

}  // namespace GameFramework
