#pragma once
// The UI's per-frame work: fits root canvases to the screen, runs pending
// layout (FramePhase::Layout), walks the canvases in drawing order to build
// the draw list, and answers ray-casts in the same order.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class Material;
class SpriteRenderer;

// Held weakly: a result kept past the frame tests false once its object is gone.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the canvas layer it was drawn in
  int depth = 0;             // drawing order; higher is on top
  int sortingOrder = 0;
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class UISystem {
 public:
  static UISystem& Instance();

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  // Enabled sprite renderers, drawn between the canvases by their sorting.
  void AddRenderer(SpriteRenderer* r);
  void RemoveRenderer(SpriteRenderer* r);

  // Fits root canvases, steps cross-fades, runs pending layout.
  void UpdateLayout();
  // Draws every active canvas into list (cleared first), at the screen size.
  void BuildDrawList(DrawList& list);
  // Every graphic under a screen point, top-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

  // One graphic in drawing order, with what the walk gave it.
  struct Entry {
    Graphic* graphic;
    Canvas* layer;
    Matrix4x4 world;
    DrawClip clip;
    float alpha;
    bool visible;  // false for a mask's hidden graphic
    bool raycastable;
  };
  // The drawing order as of now (layout is not run).
  const std::vector<Entry>& CollectOrder();

 private:
  UISystem();
  void EnsureRegistered();
  void FitRootCanvases();
  void DrawEntry(const Entry& e, DrawList& list, std::unordered_map<const Object*, int>& textures,
                 std::unordered_map<const Material*, int>& materials);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<SpriteRenderer>> renderers_;
  std::vector<Entry> order_;
  // What BuildDrawList walks: a run of order_ (one canvas layer) or a renderer.
  struct DrawStep {
    size_t begin = 0, end = 0;
    SpriteRenderer* renderer = nullptr;
  };
  std::vector<DrawStep> steps_;
  std::vector<Ref<Graphic>> lastDrawn_;
  bool registered_ = false;
};

}  // namespace engine
