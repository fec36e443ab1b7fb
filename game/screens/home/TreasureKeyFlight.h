#pragma once
// The treasure key's moves on the home maps: the punch of a level's key
// image, the flight of the home's key onto it, and a level's key flying to
// the treasure entry. Both homes use them.

#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace Tolvane::TreasureKeyFlight {

// A punch rotation about the screen axis, killed when done.
engine::Tween Shake(engine::Transform* key, float angle, float seconds, int vibrato);

// The home's flying key moves beside the level's key image (keeping where it
// is on screen) and onto it. On landing it hides and goes back under the
// parent it had, and `landed` runs (the caller shows the level's key).
engine::Tween FlyOnto(engine::RectTransform* flyer, engine::RectTransform* keyImage, float seconds,
                      std::function<void()> landed);

// A level's key leaves its node for the node's grandparent (keeping where it is
// on screen) and flies to a world point in 0.5 s; on arrival it hides there,
// `arrived` runs, and it goes back to its place in the node.
engine::Tween FlyTo(engine::RectTransform* key, engine::Transform* node, engine::Vector3 target,
                   std::function<void()> arrived);

}  // namespace Tolvane::TreasureKeyFlight
