#pragma once
// Screen-point conversions for UI rectangles seen through a camera: what
// RectTransformUtility does for overlay canvases, with the canvas's camera
// (null: world space is the screen's pixels).

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

class Canvas;

namespace ScreenPoint {

Vector2 FromWorld(const Camera* cam, Vector3 world);
// The point of the rectangle's plane under a screen point; false when the
// plane is seen edge-on or lies behind the camera.
bool ToWorldInRectangle(const RectTransform& rect, Vector2 screen, const Camera* cam, Vector3& world);
bool ToLocalInRectangle(const RectTransform& rect, Vector2 screen, const Camera* cam, Vector2& local);
// The camera the root canvas above an object's rectangle is drawn through.
Camera* CameraOf(Canvas* canvas);
// The same through the camera of the canvas the rectangle lies in (what a
// widget does with a pointer's screen position).
bool ToLocalInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);

}  // namespace ScreenPoint
}  // namespace engine
