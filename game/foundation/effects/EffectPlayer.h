#pragma once
// The effect module that shows and closes the game's particle effects.

#include <any>

#include "framework/services/Seam.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class IEffectPlayer {
 public:
  virtual ~IEffectPlayer() = default;
  // The shown effect's uid, 0 when nothing was shown. position holds a
  // Vector3 or a rotation angle.
  virtual int ShowEffect(int effectId, const std::any& position, engine::GameObject* parent, int optA, int optB) = 0;
  virtual void CloseEffect(int uid) = 0;
};

GameFramework::Seam<IEffectPlayer>& EffectPlayer();

}  // namespace Tolvane
