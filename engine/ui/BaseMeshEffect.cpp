/*
 * Looks the graphic up on each call, so no pointer is kept.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return gameObject().GetComponent<Graphic>(); }

}  // namespace engine
