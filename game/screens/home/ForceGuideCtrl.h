#pragma once
// The forced guide: darkens the whole screen except a hole over one target,
// pulses a hand at it, shows an optional text, and lets touches inside the
// hole reach the target. The controller finds the hole and opens or updates
// the overlay screen (ForceGuideUI).

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"

namespace Tolvane {

// The hole a mask leaves open. The mask's material carries it: "_Center" is
// (x, y, half width, half height) in the canvas rectangle, "_R" the radius,
// and "GuideCircle" / "GuideRect" choose the shape.
class IHoleShape {
 public:
  virtual ~IHoleShape() = default;
  virtual void SetMaterial(engine::Material* material) = 0;
  virtual void DigHole() = 0;
};

class CircleHoleShape : public IHoleShape {
 public:
  CircleHoleShape(float radius, engine::Vector2 screenCenter) : radius(radius), screenCenter(screenCenter) {}
  void SetMaterial(engine::Material* m) override { material = m; }
  void DigHole() override;
  engine::Ref<engine::Material> material;
  float radius;
  engine::Vector2 screenCenter;
};

class RectHoleShape : public IHoleShape {
 public:
  RectHoleShape(float width, float height, engine::Vector2 screenCenter)
      : width(width), height(height), screenCenter(screenCenter) {}
  void SetMaterial(engine::Material* m) override { material = m; }
  void DigHole() override;
  engine::Ref<engine::Material> material;
  float width, height;
  engine::Vector2 screenCenter;
};

// True when a point of the canvas rectangle lies inside the hole the material describes.
bool HoleContains(const engine::Material& material, engine::Vector2 canvasLocal);

struct CircleMask {
  float radius = 0;
  float maskAphaV = 0.8f;
};

struct RectMask {
  float width = 0, height = 0;
  float maskAphaV = 0.8f;
};

struct ForceGuideData {
  engine::Ref<engine::RectTransform> targetRect;
  std::shared_ptr<IHoleShape> holeShape;
  float maskAphaValue = 0.8f;
  std::function<void()> ClickGuideTar;
  std::function<void(engine::RectTransform*)> SetClickCallBackArea;
};

class ForceGuideCtrl {
 public:
  static ForceGuideCtrl& I();

  void SetClickAreaRect(std::function<void(engine::RectTransform*)> setArea) { setArea_ = std::move(setArea); }
  void ShowGuiCircleView(engine::RectTransform* target, std::function<void()> onClick, CircleMask mask);
  void ShowGuiRectView(engine::RectTransform* target, std::function<void()> onClick, RectMask mask);
  void SetGuideTexShow(const std::string& text, engine::Vector2 position);
  void SetHandRectPos(engine::Vector2 position);
  void CloseForceGuideUI();

  // The canvas rectangle the hole is measured in.
  engine::RectTransform* UICanvasRect() const;
  // The screen point of a target's centre, whatever its pivot.
  static engine::Vector2 TargetScreenCenter(engine::RectTransform& target);
  // The click-area adjust the home uses: 40 units smaller, keeping its centre.
  static void ShrinkClickArea(engine::RectTransform* area);

  const ForceGuideData& forceGuideData() const { return forceGuideData_; }

 private:
  ForceGuideCtrl() = default;
  void ShowForceGuideUI();
  ForceGuideData forceGuideData_;
  std::function<void(engine::RectTransform*)> setArea_;
};

}  // namespace Tolvane
