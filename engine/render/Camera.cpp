/*
 * Keeps the list of enabled cameras and converts between world points, screen pixels and viewport
 * fractions. OnEnable and OnDisable maintain the list, which main and allCameras search. The
 * conversions share one model: worldToCameraMatrix moves a point into camera space,
 * PixelsPerUnitAt gives the scale at its distance, and half the screen size puts the camera's axis
 * at the screen centre. That size comes from Screen, so it is the same for all cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Dead references are dropped on each call, so callers may dereference what is left without a null
// check.
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
  return cameras;
}

}  // namespace

void Camera::OnEnable() {
  auto& list = Enabled();
  // A second enable must not add a second entry, or allCameras would return the camera twice.
  if (std::none_of(list.begin(), list.end(), [this](const Ref<Camera>& c) { return c.Get() == this; }))
    list.emplace_back(this);
}

void Camera::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return c.Get() == this; });
}

Camera* Camera::main() {
  for (auto& c : Enabled())
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c.Get();
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (auto& c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c.Get());
  // Stable, so cameras of equal depth stay in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

// Screen height divided by the world height visible at that distance. With 1080 pixels,
// orthographicSize 5 gives 1080 / 10 = 108; a 60 degree view at distance 10 gives 1080 / 11.55,
// about 93.5. Zero means no usable scale, as for a perspective point at or behind the camera.
float Camera::PixelsPerUnitAt(float distance) const {
  const float h = static_cast<float>(pixelHeight());
  if (orthographic) return orthographicSize > 0 ? h / (2 * orthographicSize) : 0.0f;
  const float halfTan = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return distance > 0 && halfTan > 0 ? h / (2 * distance * halfTan) : 0.0f;
}

Matrix4x4 Camera::WorldToScreenMatrix(float distance) const {
  const float k = PixelsPerUnitAt(distance);
  Matrix4x4 view = Matrix4x4::Scale({k, k, 1});
  view.m[0][3] = pixelWidth() * 0.5f;
  view.m[1][3] = pixelHeight() * 0.5f;
  return view * worldToCameraMatrix();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
  const float k = PixelsPerUnitAt(local.z);
  return {pixelWidth() * 0.5f + local.x * k, pixelHeight() * 0.5f + local.y * k, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float k = PixelsPerUnitAt(screen.z);
  // A scale of zero cannot be undone, so the camera's position is returned instead of dividing by
  // it.
  if (k <= 0) return transform().position();
  const Vector3 local{(screen.x - pixelWidth() * 0.5f) / k, (screen.y - pixelHeight() * 0.5f) / k, screen.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 s = WorldToScreenPoint(world);
  const float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
  return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  return ScreenToWorldPoint({v.x * pixelWidth(), v.y * pixelHeight(), v.z});
}

bool Camera::ScreenPointOnPlane(Vector2 screen, Vector3 planePoint, Vector3 planeNormal, Vector3& world) const {
  const Transform& t = transform();
  Vector3 origin, dir;
  if (orthographic) {
    origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    dir = t.forward();
  } else {
    origin = t.position();
    // At depth 0 a perspective scale is zero, so the ray is aimed through the point one unit in
    // front. dir is not normalised; d below counts in lengths of dir, so the hit still comes out
    // right.
    dir = ScreenToWorldPoint({screen.x, screen.y, 1}) - origin;
  }
  const float along = Vector3::Dot(dir, planeNormal);
  if (std::fabs(along) < 1e-6f) return false;
  const float d = Vector3::Dot(planePoint - origin, planeNormal) / along;
  if (d < 0) return false;
  world = origin + dir * d;
  return true;
}

void Camera::RegisterType() {
  TypeRegistry::Instance()
      .Register<Camera, Behaviour>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth);
}

}  // namespace engine
