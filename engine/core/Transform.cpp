/*
 * Keeps the object tree and derives world placement from local values by walking up the parents on
 * each query, with nothing cached. Each object is owned by its parent's child list or, at the top,
 * by its scene's root list, so moving it means moving a unique_ptr between lists. Setters store
 * local values, converting world input first, then run NotifyChangedDown, which raises the shared
 * stamp and calls the hooks of the whole subtree. Hierarchy changes also reach the behaviours on
 * the objects concerned.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
std::uint64_t g_changeStamp = 0;

template <class F>
void ForBehaviours(GameObject& g, F&& f) {
  // The behaviours are collected before the first call, because a callback may add or remove
  // components and shift the indices. Refs that have become empty by their turn are skipped.
  std::vector<Ref<Behaviour>> list;
  for (int i = 0; i < g.ComponentCount(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(g.ComponentAt(i))) list.emplace_back(b);
  for (auto& r : list) {
    if (!r) continue;
    // An exception from one behaviour is logged and the others still get their call.
    try {
      f(*r);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}
}  // namespace

Transform::~Transform() = default;

std::uint64_t Transform::ChangeStamp() { return g_changeStamp; }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds");
    return nullptr;
  }
  return &children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
  // Siblings are the parent's children or, for an object without a parent, the roots of its scene.
  // With neither list the index is 0.
  const std::vector<std::unique_ptr<GameObject>>* list =
      parent_ ? &parent_->children_ : (gameObject_ && gameObject_->scene_ ? &gameObject_->scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == gameObject_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list =
      parent_ ? &parent_->children_ : (gameObject_ && gameObject_->scene_ ? &gameObject_->scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  // Clamping lets SetAsLastSibling pass a huge index and land on the last place.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  // The index counts places after the removal: in A, B, C, D, moving A to 2 first leaves B, C, D
  // and then gives B, C, A, D.
  auto moving = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(moving));
  ++g_changeStamp;
  if (parent_) parent_->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" finds the same child as "a/b". Among siblings of the same
    // name the first one is taken, with no second try if the rest of the path fails below it.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (auto& c : at->children_) {
      if (c->Name() == part) {
        next = &c->transform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  // A path that is empty or holds nothing but slashes never leaves this transform and counts as
  // not found.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->transform().SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (!gameObject_ || newParent == parent_) return;
  if (gameObject_->destroying_ || (newParent && newParent->gameObject_->destroying_)) return;
  // IsChildOf is true for the transform itself, so this covers both cases. A cycle would keep the
  // loops that follow parent_ from ending.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Cannot make '" + gameObject_->Name() + "' a child of itself or of its own descendant");
    return;
  }
  // World values have to be read while parent_ still names the old parent, since they are computed
  // through it.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  // Take the object out of its current owner.
  std::unique_ptr<GameObject> self;
  auto& from = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == gameObject_) {
      self = std::move(*it);
      from.erase(it);
      break;
    }
  }
  // Ownership must be in hand before parent_ changes; if the object was not in the list, nothing
  // has been altered yet.
  if (!self) return;
  Transform* oldParent = parent_;
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    if (newParent->gameObject_->scene_ != gameObject_->scene_) gameObject_->SetSceneRecursive(newParent->gameObject_->scene_);
  } else {
    gameObject_->scene_->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    if (newParent) {
      localPosition_ = newParent->InverseTransformPoint(worldPos);
      // Removes the new parent's rotation from the left: under a parent turned 90 degrees about y,
      // a world turn of 120 about y becomes a local 30.
      localRotation_ = Quaternion::Inverse(newParent->rotation()) * worldRot;
      Vector3 ps = newParent->lossyScale();
      // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent scale
      // is 0 the world value is stored as it is, which avoids dividing by zero.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  // Callbacks start once ownership, parent and local values are all settled, so they see the
  // finished move. The active state follows last, with a root treated as if under an active
  // parent.
  if (oldParent) oldParent->NotifyChildrenChanged();
  NotifyParentChanged();
  if (newParent) newParent->NotifyChildrenChanged();
  NotifyChangedDown();
  gameObject_->UpdateActiveInHierarchy(newParent ? newParent->gameObject_->activeInHierarchy() : true);
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  NotifyChangedDown();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  NotifyChangedDown();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  NotifyChangedDown();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = LocalMatrix();
  // Each ancestor is multiplied on the left, so a point passes through the local matrix first and
  // the root's last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vector3 Transform::position() const {
  if (!parent_) return localPosition_;
  // The parent's matrix is enough here: an object's own rotation and scale do not move its origin.
  return parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  NotifyChangedDown();
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  NotifyChangedDown();
}

// Stores both values before notifying, so hooks run once and never see the new position with the
// old rotation.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
  NotifyChangedDown();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
  return s;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  // The delta is rotated into world axes but not scaled, so its length stays in world units even
  // under a scaled parent.
  if (relativeTo == Space::Self) delta = TransformDirection(delta);
  SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion r = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes; multiplying the world rotation on
  // the left turns about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * r);
  else
    SetRotation(r * rotation());
}

void Transform::CopyFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  NotifyChangedDown();
}

void Transform::MarkChanged() { NotifyChangedDown(); }

void Transform::NotifyChangedDown() {
  ++g_changeStamp;
  hasChanged = true;
  OnTransformChanged();
  // The size is read again on each step because a hook may change the child list during the walk.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->transform().NotifyChangedDown();
}

void Transform::NotifyChildrenChanged() {
  ++g_changeStamp;
  OnChildrenChanged();
  if (gameObject_) ForBehaviours(*gameObject_, [](Behaviour& b) { b.OnTransformChildrenChanged(); });
}

// Leaves the stamp alone; SetParent raises it through the other notifications.
void Transform::NotifyParentChanged() {
  OnParentChanged();
  if (gameObject_) ForBehaviours(*gameObject_, [](Behaviour& b) { b.OnTransformParentChanged(); });
}

}  // namespace engine
