/*
 * Helpers for building object hierarchies, showing and hiding objects, and editing transforms.
 * Creation goes through SetParent with reset on, so new children start at the parent's origin with
 * unit scale and the parent's layer. The single-axis setters and adders all go through EditAxis,
 * which reads a whole vector, changes one component and writes it back. Most pointer-taking
 * helpers let null pass quietly, but Child and Peer throw.
 */
#include "framework/scene/EngineExtension.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

namespace GameFramework {

// Does nothing unless both objects are given. Without reset, only the parent changes and the layer
// is left alone; with it, the layer is set on the child itself, and SetLayerRecursively is there
// for whole subtrees.
void ObjectUtils::SetParent(engine::GameObject* parent, engine::GameObject* child, bool reset) {
  if (!parent || !child) return;
  child->transform().SetParent(&parent->transform(), false);
  if (!reset) return;
  child->transform().SetLocalPosition(engine::Vector3::zero());
  child->transform().SetLocalRotation(engine::Quaternion::identity());
  child->transform().SetLocalScale(engine::Vector3::one());
  child->SetLayer(parent->layer());
}

// With a null parent the object is still created and returned, just not attached or reset.
engine::GameObject* ObjectUtils::NewGameObject(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = name.empty() ? engine::GameObject::Create() : engine::GameObject::Create(name);
  SetParent(parent, go, true);
  return go;
}

// With a null parent the copy is returned without the reset, so the transform and layer are not
// touched here.
engine::GameObject* ObjectUtils::AddChildByGUI(engine::GameObject* parent, const engine::GameObject* tmpl) {
  if (!tmpl) return nullptr;
  engine::GameObject* go = engine::Instantiate(*tmpl);
  SetParent(parent, go, true);
  return go;
}

// A missing transform is a caller's error and throws, while a path that matches nothing gives
// nullptr.
engine::GameObject* ObjectUtils::Child(engine::Transform* t, const std::string& path) {
  if (!t) throw std::invalid_argument("transform is missing");
  engine::Transform* found = t->Find(path);
  return found ? &found->gameObject() : nullptr;
}

// The path is resolved from the parent, so it names a sibling, or the object itself. An object at
// the root has no parent and throws.
engine::GameObject* ObjectUtils::Peer(engine::Transform* t, const std::string& path) {
  if (!t) throw std::invalid_argument("transform is missing");
  if (!t->parent()) throw std::invalid_argument("object has no parent");
  return Child(t->parent(), path);
}

void ObjectUtils::ClearChild(engine::Transform* t) {
  if (!t) return;
  // Counting down keeps the remaining indexes valid even if a child leaves the list at once: three
  // children go as 2, 1, 0.
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(&t->GetChild(i)->gameObject());
}

// Position is reset in world space but rotation and scale locally, so under a parent away from the
// origin the local position does not end up at zero.
void ExtensionMethods::ResetTransformation(engine::Transform& t) {
  t.SetPosition(engine::Vector3::zero());
  t.SetLocalRotation(engine::Quaternion::identity());
  t.SetLocalScale(engine::Vector3::one());
}

// Hides by zero scale and keeps the object active; even hiding activates an inactive object.
// Showing sets the scale to one, so any custom scale is lost.
void ExtensionMethods::SetVisible(engine::GameObject* go, bool visible) {
  if (!go) return;
  if (!go->activeSelf()) go->SetActive(true);
  go->transform().SetLocalScale(visible ? engine::Vector3::one() : engine::Vector3::zero());
}

// Judges by scale alone, to match SetVisible; the active flag is not consulted, and null counts as
// not visible.
bool ExtensionMethods::IsVisible(const engine::GameObject* go) {
  return go && !(go->transform().localScale() == engine::Vector3::zero());
}

void GlobalEngineAPI::Destroy(engine::Object* o, float delay) {
  if (o) engine::Object::Destroy(o, delay);
}

engine::GameObject* GlobalEngineAPI::Instantiate(const engine::GameObject* source) {
  return source ? engine::Instantiate(*source) : nullptr;
}

// Visits the object first and then each child's subtree, so recursion goes as deep as the
// hierarchy.
void EngineExtension::SetLayerRecursively(engine::Transform& t, int layer) {
  t.gameObject().SetLayer(layer);
  for (int i = 0; i < t.childCount(); ++i) SetLayerRecursively(*t.GetChild(i), layer);
}

bool EngineExtension::InScene(const engine::GameObject& go) { return go.scene() != nullptr; }

namespace {

enum class Axis { X, Y, Z };

// Sets or adds to one component of a transform vector, keeping the others.
void EditAxis(engine::Transform& t, engine::Vector3 (engine::Transform::*get)() const,
              void (engine::Transform::*set)(engine::Vector3), Axis axis, float v, bool add) {
  // The getter returns a copy, so the change takes effect only through the setter; both must name
  // the same property. Adding 5 on Y to (1, 2, 3) writes (1, 7, 3).
  engine::Vector3 p = (t.*get)();
  float& c = axis == Axis::X ? p.x : axis == Axis::Y ? p.y : p.z;
  c = add ? c + v : v;
  (t.*set)(p);
}

}  // namespace

// The Position group works in world space, so a parent's movement or rotation doesn't alter what
// the value means.
void EngineExtension::SetPositionX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::X, v, false);
}

void EngineExtension::AddPositionX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::X, v, true);
}

void EngineExtension::SetPositionY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::Y, v, false);
}

void EngineExtension::AddPositionY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::Y, v, true);
}

void EngineExtension::SetPositionZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::Z, v, false);
}

void EngineExtension::AddPositionZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::position, &engine::Transform::SetPosition, Axis::Z, v, true);
}

// The LocalPosition group is relative to the parent, and its axes turn with the parent's rotation.
void EngineExtension::SetLocalPositionX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::X, v, false);
}

void EngineExtension::AddLocalPositionX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::X, v, true);
}

void EngineExtension::SetLocalPositionY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::Y, v, false);
}

void EngineExtension::AddLocalPositionY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::Y, v, true);
}

void EngineExtension::SetLocalPositionZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::Z, v, false);
}

void EngineExtension::AddLocalPositionZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localPosition, &engine::Transform::SetLocalPosition, Axis::Z, v, true);
}

void EngineExtension::SetLocalScaleX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::X, v, false);
}

// Adds to the factor instead of multiplying: 2 plus 0.5 gives 2.5.
void EngineExtension::AddLocalScaleX(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::X, v, true);
}

void EngineExtension::SetLocalScaleY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::Y, v, false);
}

void EngineExtension::AddLocalScaleY(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::Y, v, true);
}

void EngineExtension::SetLocalScaleZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::Z, v, false);
}

void EngineExtension::AddLocalScaleZ(engine::Transform& t, float v) {
  EditAxis(t, &engine::Transform::localScale, &engine::Transform::SetLocalScale, Axis::Z, v, true);
}

// Turns the object about the vertical axis to face a point on the ground plane; target.y is
// compared with world z, and height is ignored.
void EngineExtension::LookAt2D(engine::Transform& t, engine::Vector2 target) {
  engine::Vector3 pos = t.position();
  float dx = target.x - pos.x, dz = target.y - pos.z;
  // A target at the object's own spot gives no direction, so the rotation is kept.
  if (dx == 0 && dz == 0) return;
  // With dx first, yaw 0 faces +z: an offset of (1, 0) gives 90 degrees and (0, -1) gives 180.
  // Setting the result also clears any tilt about x and z.
  float yaw = std::atan2(dx, dz) * engine::Mathf::Rad2Deg;
  t.SetRotation(engine::Quaternion::Euler(0, yaw, 0));
}

}  // namespace GameFramework
