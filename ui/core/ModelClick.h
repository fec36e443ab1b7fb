#pragma once
// A press on a model (an object with a 2D polygon collider, outside the UI)
// fires its event list, unless the press lands on UI drawn over the model.

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace GameFramework {

class ModelClick : public engine::Behaviour {
 public:
  virtual void OnModelClick();
  virtual bool IsNeedCheck() const { return needCheck; }

  engine::UIEvent<> clickEvent;
  bool needCheck = true;

 protected:
  // The engine's press on the collider: a first touch that begins inside it.
  void Update() override;
};

}  // namespace GameFramework
