#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// A transform owns the child objects below it, in sibling order. UI objects
// carry a RectTransform (a subclass) in its place.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Moves this object under parent (nullptr: to the root of its scene), as the
  // last sibling. With worldPositionStays the world placement is kept.
  virtual void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name or by path "a/b/c" below this one, inactive ones included.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* parent) const;  // true for itself
  void DetachChildren();

  // --- local placement ---
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // --- world placement ---
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  // World scale, ignoring skew from rotated parents.
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);

  // Set on every change of this transform's placement; code that cares clears it.
  bool hasChanged = false;
  // Bumped on every change of any transform: a cheap "something moved" test
  // for the drawing side.
  static std::uint64_t ChangeStamp();

  // Copies the local placement (used by Instantiate, and when a RectTransform
  // takes the place of a plain Transform). Subclasses copy their own state too.
  virtual void CopyFrom(const Transform& other);

 protected:
  // The local matrix; a RectTransform keeps the same TRS form.
  virtual Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition_, localRotation_, localScale_); }
  // After this transform's world placement changed (its own values, or an
  // ancestor's): called on it and on every descendant.
  virtual void OnTransformChanged() {}
  // After the parent changed / after a child was added, removed or reordered.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  // Subclasses call this when state that shapes the placement changed.
  void MarkChanged();

 private:
  friend class GameObject;
  friend struct Lifecycle;
  void NotifyChangedDown();
  void NotifyChildrenChanged();
  void NotifyParentChanged();

  std::vector<std::unique_ptr<GameObject>> children_;
  Transform* parent_ = nullptr;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
