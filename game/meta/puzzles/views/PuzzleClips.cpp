#include "game/meta/puzzles/views/PuzzleClips.h"

#include "engine/core/Ref.h"
#include "ui/graphics/VFXClip_M.h"

namespace Tolvane {

namespace {
engine::Ref<GameFramework::VFXClip_M>& Slot(PuzzleClips::Screen screen) {
  static engine::Ref<GameFramework::VFXClip_M> clips[2];
  return clips[screen];
}
}  // namespace

GameFramework::VFXClip_M* PuzzleClips::Attach(Screen screen, engine::GameObject* viewport) {
  if (!viewport) return nullptr;
  auto* clip = viewport->GetComponent<GameFramework::VFXClip_M>();
  if (!clip) clip = viewport->AddComponent<GameFramework::VFXClip_M>();
  Slot(screen) = engine::Ref<GameFramework::VFXClip_M>(clip);
  return clip;
}

GameFramework::VFXClip_M* PuzzleClips::Clip(Screen screen) { return Slot(screen).Get(); }

void PuzzleClips::Refresh(engine::Material* material) {
  if (!material) return;
  for (Screen s : {Collection, Diamond})
    if (auto* clip = Clip(s)) clip->RefreshMask(material);
}

}  // namespace Tolvane
