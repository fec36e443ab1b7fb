#pragma once
// Tints the particle systems below it with the colour of the image its parent
// shows, so a splash under a water wave takes the water's colour, and follows
// the image when its colour changes.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/ParticleSystem.h"

namespace Tolvane {

class SetParSystemCol : public engine::Behaviour {
 public:
  static void RegisterType();

  // The colour the systems were last given (alpha always 1).
  engine::Color parColor = engine::Color::white();
  const std::vector<engine::Ref<engine::ParticleSystem>>& systems() const { return systems_; }

 protected:
  void Awake() override;
  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
  std::vector<engine::Ref<engine::ParticleSystem>> systems_;
};

}  // namespace Tolvane
