#pragma once
// Fitting the UI and the cameras to the device's screen: the canvas scale
// mode, the notch, a background that covers the canvas, and the cameras' view.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {
class AspectRatioFitter;
class CanvasScaler;
}

namespace GameFramework {

// On the UI canvas object: matches width on screens not wider than the design,
// height on wider ones (portrait only), and records the orientation. Its
// aspect-ratio fitter follows the screen's ratio in the same mode.
class CanvasAdaptive : public engine::Behaviour {
 public:
  float widthControlsHeightFactor = 0;
  float heightControlsWidthFactor = 1;
  bool isHeightCtrWidthFixedWidth = true;

  void Awake() override;
  void Update() override;
  void ApplyAdaptive();
  float lastAspect() const { return lastAspect_; }
  engine::AspectRatioFitter* aspectFitter() const { return aspectFitter_; }

 private:
  engine::CanvasScaler* scaler_ = nullptr;
  engine::AspectRatioFitter* aspectFitter_ = nullptr;
  float whRatioConst_ = 0;
  float lastAspect_ = 0;
};

// Moves a UI area out of the notch: a screen longer than twice its width has one 85 pixels high.
class AdaptiveBangs : public engine::Behaviour {
 public:
  bool IsNeedAdaptiveBangs = false;
  bool IsDoubleEnded = false;
  static float currScreenRote;
  static float NotchHeight(int screenWidth, int screenHeight, bool portrait);
  void Start() override;
};

// Makes a background image cover the whole root canvas without distortion.
class UIBGScaler : public engine::Behaviour {
 public:
  engine::Vector2 textureOriginSize{2048, 2048};
  static engine::Vector2 CoverSize(engine::Vector2 canvas, engine::Vector2 texture);
  void Start() override { Scaler(); }
  void Scaler();
};

// On a camera: on its first frame, widens an orthographic camera's view so
// that designWidth world units stay visible on screens narrower than that.
class ScreenFitCamera : public engine::Behaviour {
 public:
  float designWidth = 7.2f;
  float designHeight = 12.8f;  // kept with the design; the fitting reads the width only
  static float OrthographicSize(float current, float designWidth, int screenWidth, int screenHeight);
  void Start() override;
};

// On a camera: on its first frame, grows the orthographic size (or the field
// of view of a perspective camera) by how much taller than the design the screen is.
class CameraAdjust : public engine::Behaviour {
 public:
  int ManualWidth = 720;
  int ManualHeight = 1280;
  // The design height at the screen's width: the design's on screens not taller than it.
  static int ManualHeightFor(int screenWidth, int screenHeight, int manualWidth, int manualHeight);
  static float AdjustScale(int screenWidth, int screenHeight, int manualWidth = 720, int manualHeight = 1280);
  void Start() override;
};

}  // namespace GameFramework
