#pragma once
// The game's thin layer over the framework's effect module: effects by id,
// the random completion effect, and a handle that plays one effect of a
// fixed kind at a time.

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

class EffectCtrl {
 public:
  static EffectCtrl& Instance();

  int ShowEffect(int effectId, engine::Vector3 position, engine::GameObject* parent, int optA, int optB);
  int ShowEffect(int effectId, engine::Vector3 position, engine::Vector3 rotation, engine::GameObject* parent);
  void CloseEffect(int uid);
  int GetRandomComEffectId() const;

  std::vector<int> comEffectIds{1015, 1016, 1017, 1018};
};

class NormalEffect {
 public:
  NormalEffect() = default;
  explicit NormalEffect(int kind) : effectTypeId_(kind) {}

  void SetEffectTypeId(int kind) { effectTypeId_ = kind; }
  void PlayEffect(engine::GameObject* parent);
  void PlayEffect(engine::GameObject* parent, int optA, int optB);
  void PlayEffect(int kind, engine::GameObject* parent);
  void CloseEffect();

  int effectTypeId() const { return effectTypeId_; }
  int uid() const { return uid_; }

 private:
  int effectTypeId_ = -1;
  int uid_ = -1;
};

}  // namespace Tolvane
