#pragma once
// Level nodes show and hide their parts through the part's fade control when
// it has one, so a part fades as the layout meant; otherwise it is switched.

#include "engine/core/GameObject.h"
#include "ui/widgets/ActivieCtrlMono.h"

namespace Tolvane {

inline void ShowOutlet(engine::GameObject* go, bool on) {
  if (!go) return;
  if (auto* alpha = go->GetComponent<GameFramework::ActivieCtrlMono>())
    alpha->SetActive(on);
  else
    go->SetActive(on);
}

inline bool OutletShown(engine::GameObject* go) {
  if (!go) return false;
  if (auto* alpha = go->GetComponent<GameFramework::ActivieCtrlMono>()) return go->activeSelf() && alpha->isActive;
  return go->activeSelf();
}

}  // namespace Tolvane
