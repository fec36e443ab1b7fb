/*
 * Walks the images under a root and switches those with bordered sprites from simple to sliced
 * drawing.
 */
#include "game/screens/level/settle/SettleLook.h"

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tolvane {

void SliceBorderedImages(engine::GameObject* root) {
  if (!root) return;
  for (auto* img : root->GetComponentsInChildren<engine::Image>(true)) {
    const engine::Sprite* s = img->sprite();
    // An image already set to another type keeps it.
    if (!s || img->type() != engine::Image::Type::Simple) continue;
    const auto& b = s->border();
    if (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) img->SetType(engine::Image::Type::Sliced);
  }
}

}  // namespace Tolvane
