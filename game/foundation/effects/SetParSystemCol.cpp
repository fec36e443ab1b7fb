/*
 * Copies the colour of the parent's image to the particle systems found at Awake. Start and Update
 * both run Apply, which compares the image with parColor and passes a changed colour on.
 */
#include "game/foundation/effects/SetParSystemCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Tolvane {

void SetParSystemCol::RegisterType() {
  auto& r = engine::TypeRegistry::Instance();
  if (r.Find("SetParSystemCol")) return;
  engine::ParticleSystem::RegisterType();
  r.Register<SetParSystemCol, engine::Behaviour>("SetParSystemCol").Field("parColor", &SetParSystemCol::parColor);
}

void SetParSystemCol::Awake() {
  // The search runs once, so systems added below this object later are not tinted.
  for (auto* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) systems_.emplace_back(system);
}

void SetParSystemCol::Apply() {
  auto* parent = transform().parent();
  auto* image = parent ? parent->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  const engine::Color c = image->color();
  const float dr = c.r - parColor.r, dg = c.g - parColor.g, db = c.b - parColor.b, da = c.a - parColor.a;
  // This is a squared distance over four channels, so differences below about 0.00001 count as
  // equal and the systems are left alone.
  if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
  // The particles show the image's hue at full strength; a see-through image
  // therefore keeps differing and is taken again each frame.
  parColor = engine::Color(c.r, c.g, c.b, 1.0f);
  for (auto& system : systems_)
    if (auto* s = system.Get()) s->SetStartColor(parColor);
}

}  // namespace Tolvane
