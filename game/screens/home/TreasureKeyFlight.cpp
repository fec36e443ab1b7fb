/*
 * Runs the key's punch and its two flights as self-killing tweens. Both flights move the key under
 * another parent for the trip, then hide it and put it back on completion.
 */
#include "game/screens/home/TreasureKeyFlight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TransformTweens.h"

namespace Tolvane::TreasureKeyFlight {

engine::Tween Shake(engine::Transform* key, float angle, float seconds, int vibrato) {
  if (!key) return {};
  engine::Tween t = engine::TweenPunchRotation(key, {0, 0, angle}, seconds, vibrato, 1);
  t.SetAutoKill(true);
  return t;
}

engine::Tween FlyOnto(engine::RectTransform* flyer, engine::RectTransform* keyImage, float seconds,
                      std::function<void()> landed) {
  if (!flyer || !keyImage) {
    // With nothing to fly, the callback still runs at once, so the caller's next step is not lost.
    if (landed) landed();
    return {};
  }
  engine::Ref<engine::Transform> home = flyer->parent();
  engine::Ref<engine::RectTransform> f = flyer;
  flyer->gameObject().SetActive(true);
  // Sharing the image's parent makes the image's local position a valid target for the local move.
  flyer->SetParent(keyImage->parent(), true);
  engine::Tween t = engine::TweenLocalMove(flyer, keyImage->localPosition(), seconds);
  t.SetAutoKill(true);
  // The objects may be destroyed during the flight, so references are held and tested again on
  // landing.
  t.OnComplete([f, home, landed] {
    if (f) {
      f->gameObject().SetActive(false);
      if (home) f->SetParent(home.Get(), false);
    }
    if (landed) landed();
  });
  return t;
}

engine::Tween FlyTo(engine::RectTransform* key, engine::Transform* node, engine::Vector3 target,
                   std::function<void()> arrived) {
  if (!key || !node) return {};
  // A key that flew before starts again from its node.
  if (key->parent() != node) {
    key->SetParent(node, false);
    key->SetLocalPosition({0, 0, 0});
  }
  // Read before the parent changes, so it is a position within the node and can be restored there.
  const engine::Vector3 rest = key->localPosition();
  if (auto* grand = node->parent() ? node->parent()->parent() : nullptr) key->SetParent(grand, true);
  key->gameObject().SetActive(true);
  engine::Ref<engine::RectTransform> k = key;
  engine::Ref<engine::Transform> home = node;
  engine::Tween t = engine::TweenMove(key, target, 0.5f);
  t.SetAutoKill(true);
  t.OnComplete([k, home, rest, target, arrived] {
    if (k) {
      k->SetPosition(target);
      k->gameObject().SetActive(false);
    }
    // Runs before the key goes home; the references are tested again below because the callback
    // may destroy either object.
    if (arrived) arrived();
    // Hidden, it goes back to its place in its pooled node, which would lose it with the home otherwise.
    if (k && home) {
      k->SetParent(home.Get(), false);
      k->SetLocalPosition(rest);
    }
  });
  return t;
}

}  // namespace Tolvane::TreasureKeyFlight
