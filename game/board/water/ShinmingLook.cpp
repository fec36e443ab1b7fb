/*
 * Creates the flicker material for a shine image and later switches that shine on or off. Nothing
 * is kept here between calls: the caller holds the material from CreateMaterial and passes it back
 * to Switch with the object and image.
 */
#include "game/board/water/ShinmingLook.h"

#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

std::unique_ptr<engine::Material> ShinmingLook::CreateMaterial(engine::RawImage* raw) {
  if (!raw) return nullptr;
  auto material = std::make_unique<engine::Material>(kShader, "ShinmingMat");
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    // The setting is in tenths: 15 becomes 1.5.
    material->SetFloat("_Float0", static_cast<float>(s->shnimingEff_Time) / 10.0f);
    material->SetFloat("_Float1", static_cast<float>(s->shnimingEff_Tiling01));
    material->SetFloat("_Float3", static_cast<float>(s->shnimingEff_Step01));
    material->SetFloat("_Float4", static_cast<float>(s->shnimingEff_Tiling02));
    material->SetFloat("_Float2", static_cast<float>(s->shnimingEff_Step02));
  }
  // The image gets a bare pointer while ownership goes to the caller, so dropping the result would
  // destroy a material still in use.
  raw->SetMaterial(material.get());
  return material;
}

void ShinmingLook::Switch(engine::GameObject* shineObject, engine::RawImage* raw, engine::Material* material,
                          int colorId, bool on) {
  if (!shineObject) return;
  // The clip of the enclosing mask is rebuilt around the change.
  auto* mask = shineObject->transform().parent() ? shineObject->transform().parent()->gameObject().GetComponentInParent<engine::Mask>() : nullptr;
  // Remembered so that a mask already off stays off afterwards.
  const bool maskWasOn = mask && mask->enabled();
  if (maskWasOn) mask->SetEnabled(false);
  // Coloured before activation, so the object never appears in its previous colour; hiding leaves
  // the colour alone.
  if (on) {
    const engine::Color colour = ConfigHelper::Instance().NameToShinmingColor(colorId);
    if (material) material->SetColor("_Color0", colour);
    if (raw) raw->SetColor(colour);
  }
  shineObject->SetActive(on);
  if (maskWasOn) mask->SetEnabled(true);
}

}  // namespace Tolvane
