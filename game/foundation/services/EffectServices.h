#pragma once
// What the game needs of the UI framework's effect module (EffectModule).

#include <any>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class IEffectServices {
 public:
  virtual ~IEffectServices() = default;
  // EffectModule.Show: the new effect's uid. position is a Vector3; rotation
  // forms pass the rotation there and -1 for both sorting options.
  virtual int Show(int effectId, const std::any& position, engine::GameObject* parent, int optA, int optB) = 0;
  virtual void Close(int uid) = 0;
};

GameFramework::Seam<IEffectServices>& EffectServices();

}  // namespace Tolvane
