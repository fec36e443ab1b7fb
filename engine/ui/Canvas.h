#pragma once
// A canvas: the root of a tree of UI elements drawn together. Root canvases
// (and nested ones with override sorting) are drawn by their sorting layer's
// place in the project's list (SortingLayer), then by sortingOrder, lowest
// first; everything below one is drawn in hierarchy order.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Vertex channels beyond position, colour and uv0 a canvas hands to shaders.
enum AdditionalCanvasShaderChannels : int {
  ShaderChannelsNone = 0,
  ShaderChannelTexCoord1 = 1,
  ShaderChannelTexCoord2 = 2,
  ShaderChannelTexCoord3 = 4,
  ShaderChannelNormal = 8,
  ShaderChannelTangent = 16,
};

class Canvas : public Behaviour {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string n) { sortingLayerName_ = std::move(n); }
  int additionalShaderChannels() const { return shaderChannels_; }
  void SetAdditionalShaderChannels(int channels) { shaderChannels_ = channels; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // ScreenSpaceCamera: the camera whose view the canvas fills, planeDistance in
  // front of it (none: drawn as an overlay). WorldSpace: the camera it is seen
  // through (none: the main camera).
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* c) { worldCamera_ = c; }
  // The camera this root canvas reaches the screen through; null when its
  // world space is the screen's pixels (overlay, or no camera at all).
  Camera* DrawCamera() const;

  // Screen pixels per canvas unit (set by a CanvasScaler on root canvases).
  float scaleFactor() const;
  void SetScaleFactor(float s);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Draw order of the last frame, among all canvases drawn (-1: not drawn).
  int renderOrder() const { return renderOrder_; }

  RectTransform* rectTransform() const;

  // Fits root canvases to the screen and runs pending layout at once.
  static void ForceUpdateCanvases();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAttached() override;

 private:
  friend struct UITypeRegistration;
  friend class UISystem;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  float planeDistance_ = 100;
  Ref<Camera> worldCamera_;
  int shaderChannels_ = ShaderChannelsNone;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  int renderOrder_ = -1;
  // Last fit, so a canvas is refitted only when the screen or scale changed.
  float fitW_ = -1, fitH_ = -1, fitScale_ = -1;
  Matrix4x4 fitView_;
};

// Makes sure a component's object carries a RectTransform (UI components need one).
RectTransform& RequireRectTransform(GameObject& go);

}  // namespace engine
