/*
 * Wraps common engine operations on game objects and transforms: parenting, creating and finding
 * children, showing and hiding, and changing single axes. The creating, clearing and visibility
 * helpers answer a null object with no action, null or false, while the path lookups throw on a
 * missing transform. New objects pass through SetParent, so under a parent they start at its
 * origin and on its layer. The axis helpers copy a vector, change one component and write it back,
 * since changing the copy alone would not move anything.
 */
#include "framework/util/EngineExtension.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace GameFramework {

// Without reset only the parent link is made here; with it the child also gets a neutral local
// position, rotation and scale and the parent's layer. If either object is null, nothing changes.
void ObjectUtils::SetParent(engine::GameObject* parent, engine::GameObject* child, bool reset) {
  if (!parent || !child) return;
  child->transform().SetParent(&parent->transform(), false);
  if (!reset) return;
  child->transform().SetLocalPosition(engine::Vector3::zero());
  child->transform().SetLocalRotation(engine::Quaternion::identity());
  child->transform().SetLocalScale(engine::Vector3::one());
  child->SetLayer(parent->layer());
}

engine::GameObject* ObjectUtils::NewGameObject(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = name.empty() ? engine::GameObject::Create() : engine::GameObject::Create(name);
  // With a null parent SetParent leaves at once, so the object is still returned, but without a
  // parent and without the reset.
  SetParent(parent, go, true);
  return go;
}

engine::GameObject* ObjectUtils::AddChildByGUI(engine::GameObject* parent, const engine::GameObject* tmpl) {
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tmpl);
  SetParent(parent, go, true);
  return go;
}

// A missing transform throws, whereas a path that finds nothing returns null, so callers need to
// test the result.
engine::GameObject* ObjectUtils::Child(engine::Transform* t, const std::string& path) {
  if (!t) throw std::invalid_argument("transform is missing");
  engine::Transform* found = t->Find(path);
  return found ? &found->gameObject() : nullptr;
}

// The path is looked up from the parent of t, so it names a sibling or something below one. A root
// object has no parent to search and throws.
engine::GameObject* ObjectUtils::Peer(engine::Transform* t, const std::string& path) {
  if (!t) throw std::invalid_argument("transform is missing");
  if (!t->parent()) throw std::invalid_argument("object has no parent");
  return Child(t->parent(), path);
}

void ObjectUtils::ClearChild(engine::Transform* t) {
  if (!t) return;
  // Runs from the last child to the first, so the remaining indexes stay valid even if the list
  // shrinks on the way.
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(&t->GetChild(i)->gameObject());
}

void ExtensionMethods::ResetTransformation(engine::Transform& t) {
  // This is the world position, while rotation and scale below are local: under a moved parent the
  // object goes to the world origin, not to the parent's.
  t.SetPosition(engine::Vector3::zero());
  t.SetLocalRotation(engine::Quaternion::identity());
  t.SetLocalScale(engine::Vector3::one());
}

void ExtensionMethods::SetVisible(engine::GameObject* go, bool visible) {
  if (!go) return;
  // An inactive object is switched on even when it is to be hidden, because hiding works through
  // the scale. Showing sets the scale to one, so a custom scale is lost.
  if (!go->activeSelf()) go->SetActive(true);
  go->transform().SetLocalScale(visible ? engine::Vector3::one() : engine::Vector3::zero());
}

bool ExtensionMethods::IsVisible(const engine::GameObject* go) {
  // Looks at the scale alone: an inactive object with a non-zero scale counts as visible, null
  // does not.
  return go && !(go->transform().localScale() == engine::Vector3::zero());
}

void GlobalEngineAPI::Destroy(engine::Object* o, float delay) {
  if (o) engine::Object::Destroy(o, delay);
}

engine::GameObject* GlobalEngineAPI::Instantiate(const engine::GameObject* source) {
  return source ? engine::Instantiate(*source) : nullptr;
}

// Sets the object itself, then goes down depth first; an object without children ends the
// recursion.
void EngineExtension::SetLayerRecursively(engine::Transform& t, int layer) {
  t.gameObject().SetLayer(layer);
  for (int i = 0; i < t.childCount(); ++i) SetLayerRecursively(*t.GetChild(i), layer);
}

bool EngineExtension::InScene(const engine::GameObject& go) { return go.scene() != nullptr; }

// Works in world space, as do the other position helpers without Local in their name.
void EngineExtension::SetPositionX(engine::Transform& t, float v) {
  auto p = t.position();
  p.x = v;
  t.SetPosition(p);
}

void EngineExtension::AddPositionX(engine::Transform& t, float v) {
  auto p = t.position();
  p.x += v;
  t.SetPosition(p);
}

void EngineExtension::SetPositionY(engine::Transform& t, float v) {
  auto p = t.position();
  p.y = v;
  t.SetPosition(p);
}

void EngineExtension::AddPositionY(engine::Transform& t, float v) {
  auto p = t.position();
  p.y += v;
  t.SetPosition(p);
}

void EngineExtension::SetPositionZ(engine::Transform& t, float v) {
  auto p = t.position();
  p.z = v;
  t.SetPosition(p);
}

void EngineExtension::AddPositionZ(engine::Transform& t, float v) {
  auto p = t.position();
  p.z += v;
  t.SetPosition(p);
}

void EngineExtension::SetLocalPositionX(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.x = v;
  t.SetLocalPosition(p);
}

void EngineExtension::AddLocalPositionX(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.x += v;
  t.SetLocalPosition(p);
}

void EngineExtension::SetLocalPositionY(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.y = v;
  t.SetLocalPosition(p);
}

void EngineExtension::AddLocalPositionY(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.y += v;
  t.SetLocalPosition(p);
}

void EngineExtension::SetLocalPositionZ(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.z = v;
  t.SetLocalPosition(p);
}

void EngineExtension::AddLocalPositionZ(engine::Transform& t, float v) {
  auto p = t.localPosition();
  p.z += v;
  t.SetLocalPosition(p);
}

void EngineExtension::SetLocalScaleX(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.x = v;
  t.SetLocalScale(p);
}

// Adds rather than multiplies: a scale of 2 with 0.5 becomes 2.5, not 1.
void EngineExtension::AddLocalScaleX(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.x += v;
  t.SetLocalScale(p);
}

void EngineExtension::SetLocalScaleY(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.y = v;
  t.SetLocalScale(p);
}

void EngineExtension::AddLocalScaleY(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.y += v;
  t.SetLocalScale(p);
}

void EngineExtension::SetLocalScaleZ(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.z = v;
  t.SetLocalScale(p);
}

void EngineExtension::AddLocalScaleZ(engine::Transform& t, float v) {
  auto p = t.localScale();
  p.z += v;
  t.SetLocalScale(p);
}

void EngineExtension::LookAt2D(engine::Transform& t, engine::Vector2 target) {
  engine::Vector3 pos = t.position();
  // target.y is compared with the world z, so the turn is made on the ground plane.
  float dx = target.x - pos.x, dz = target.y - pos.z;
  // At the same spot there is no direction; atan2(0, 0) would turn the object to 0 degrees.
  if (dx == 0 && dz == 0) return;
  // With dx first, 0 degrees points along +z: dx 1, dz 0 gives 90, and dx 0, dz -1 gives 180.
  float yaw = std::atan2(dx, dz) * engine::Mathf::Rad2Deg;
  // The whole rotation is replaced, so an earlier pitch or roll is lost.
  t.SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

}  // namespace GameFramework
