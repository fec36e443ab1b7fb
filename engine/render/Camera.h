#pragma once
// A camera: turns world points into screen pixels and back. It looks along its
// transform's forward (+z); screen points are pixels from the bottom-left, and
// a screen point's z is the distance in front of the camera. An orthographic
// camera shows 2 × orthographicSize world units of height; a perspective one
// a vertical fieldOfView in degrees. Scale on the camera's object is ignored.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Cameras draw from the lowest depth up.
  float depth = 0;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera, lowest depth first.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Camera space: x right, y up, z the distance in front, in world units.
  Matrix4x4 worldToCameraMatrix() const;
  // Screen pixels per world unit for a point at this distance in front.
  float PixelsPerUnitAt(float distance) const;
  // World to screen for points at one distance in front (exact for an
  // orthographic camera at any distance, and for a plane facing a perspective one).
  Matrix4x4 WorldToScreenMatrix(float distance) const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The point where the ray through a screen point meets a plane (through
  // planePoint, facing planeNormal); false when the ray runs along the plane
  // or the plane lies behind the camera.
  bool ScreenPointOnPlane(Vector2 screen, Vector3 planePoint, Vector3 planeNormal, Vector3& world) const;

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType();
};

}  // namespace engine
