/*
 * Runs the UI each frame and answers point queries from the same ordering. The first Instance()
 * call hooks UpdateLayout into the frame loop, where root canvases are fitted, fades stepped and
 * pending layout rebuilt. CollectOrder walks the canvases into layers, sorts these, merges in the
 * sprite renderers and fills order_ and steps_; BuildDrawList plays the steps forwards and
 * RaycastAll reads order_ backwards. Both collect afresh, so they see the present hierarchy, but
 * they need UpdateLayout to have run for fitted sizes.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

namespace {

// The pointer can be read here without creating the system, which the reset handler relies on.
UISystem*& Slot() {
  static UISystem* s = nullptr;
  return s;
}

// The corners run round the rectangle from the lower left. In Walk the matrix already includes the
// canvas view, so the box is in screen pixels.
DrawClip BoxOf(const Matrix4x4& world, const Rect& r) {
  const Vector3 c[4] = {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
  float x[4], y[4];
  for (int i = 0; i < 4; ++i) {
    Vector3 w = world.MultiplyPoint3x4(c[i]);
    x[i] = w.x;
    y[i] = w.y;
  }
  return DrawClip::OfCorners(x, y);
}

// A mask stands on an ancestor below the nearest canvas that sorts on its own.
bool UnderMask(const Transform& t) {
  // Starts at the parent, so a graphic's own mask does not count. The mask test comes before the
  // canvas test, so a mask on the object of the sorting canvas itself still counts.
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const GameObject& go = p->gameObject();
    if (auto* m = go.GetComponent<Mask>(); m && m->enabled() && go.activeInHierarchy()) return true;
    if (auto* c = go.GetComponent<Canvas>(); c && c->overrideSorting()) return false;
  }
  return false;
}

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (a.m[i][j] != b.m[i][j]) return false;
  return true;
}

// World to screen for a root canvas: through its camera, at the canvas's own
// distance in front of it; without one world space is the screen's pixels.
Matrix4x4 CanvasView(const Canvas& c) {
  Camera* cam = c.DrawCamera();
  if (!cam) return Matrix4x4::identity();
  const float d = c.renderMode() == RenderMode::ScreenSpaceCamera
                      ? c.planeDistance()
                      : cam->worldToCameraMatrix().MultiplyPoint3x4(c.transform().position()).z;
  return cam->WorldToScreenMatrix(d);
}

// One canvas that sorts on its own, with the clip, alpha and ray-cast state in force where the
// walk met it. seq is the order of discovery and breaks sorting ties.
struct Layer {
  Canvas* canvas;
  int sortingLayer;  // place of the canvas's layer in the project's list
  int sortingOrder;
  int seq;
  Matrix4x4 parentWorld;
  DrawClip clip;
  float alpha;
  bool raycaster;
  bool blocks;
  bool isRoot;
  std::vector<UISystem::Entry> entries;
};

struct Walker {
  std::vector<Layer> layers;
  int seq = 0;

  // Visits parents before children, so children draw on top. Clip, alpha and the ray-cast flags
  // are passed by value: a change reaches the subtree but not the siblings.
  void Walk(Transform& t, const Matrix4x4& parentWorld, DrawClip clip, float alpha, bool raycaster, bool blocks,
            size_t layerIndex, bool layerRoot, bool isRootCanvas) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    // A root canvas may itself sit under scaled or moved objects, so it takes its full
    // local-to-world matrix; below it the local matrices are chained.
    Matrix4x4 world = isRootCanvas ? parentWorld * t.localToWorldMatrix()
                                   : parentWorld * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    if (auto* c = go.GetComponent<Canvas>(); c && c->enabled()) {
      // The subtree is left to the loop in CollectOrder, which walks the new layer later with
      // layerRoot set; that flag keeps the canvas from being queued again. Returning before the
      // CanvasGroup loop keeps its groups from being applied twice.
      if (!layerRoot && c->overrideSorting()) {
        layers.push_back(Layer{c, SortingLayer::GetLayerValueFromName(c->sortingLayerName()), c->sortingOrder(), seq++,
                               parentWorld, clip, alpha, raycaster, blocks, false, {}});
        return;
      }
      if (auto* gr = go.GetComponent<GraphicRaycaster>()) raycaster = gr->enabled();
    }
    // Nested groups multiply: alpha 0.5 inside 0.5 gives 0.25. With ignoreParentGroups the inner
    // 0.5 stands alone.
    for (auto* cg : go.GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      alpha = cg->ignoreParentGroups() ? cg->alpha() : alpha * cg->alpha();
      blocks = cg->ignoreParentGroups() ? cg->blocksRaycasts() : blocks && cg->blocksRaycasts();
    }
    Graphic* g = go.GetComponent<Graphic>();
    Mask* mask = go.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    if (g && g->enabled()) {
      // Without maskable the graphic escapes both Mask and RectMask2D, for drawing and for
      // ray-casts alike.
      DrawClip own = g->maskable() ? clip : DrawClip{};
      if (g->InvertsMask()) own.inverted = own.enabled && !mask && UnderMask(t);
      // Index the layer afresh: the vector may have grown.
      layers[layerIndex].entries.push_back(
          UISystem::Entry{g, layers[layerIndex].canvas, world, own, alpha, !(mask && !mask->showMaskGraphic()),
                          raycaster && blocks});
    }
    if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
      // The clip narrows after the entry was added, so a mask's own graphic is cut by the outer
      // masks and not by itself.
      if (mask && g && g->enabled()) clip = clip.Intersect(BoxOf(world, rt->rect()));
      if (auto* rm = go.GetComponent<RectMask2D>(); rm && rm->enabled()) {
        Rect r = rt->rect();
        // Positive padding shrinks the area: 10 on each side turns a 100 by 50 rectangle into 80
        // by 30.
        Rect inner = Rect::MinMaxRect(r.xMin() + rm->paddingLeft, r.yMin() + rm->paddingBottom, r.xMax() - rm->paddingRight,
                                      r.yMax() - rm->paddingTop);
        clip = clip.Intersect(BoxOf(world, inner));
      }
    }
    for (int i = 0; i < t.childCount(); ++i)
      Walk(*t.GetChild(i), world, clip, alpha, raycaster, blocks, layerIndex, false, false);
  }
};

// A sprite's local units are pixels at 100 per world unit; through the main
// camera they shrink to world units, without one world space is the screen's pixels.
Matrix4x4 RendererToScreen(const SpriteRenderer& r) {
  const Matrix4x4 world = r.transform().localToWorldMatrix();
  Camera* cam = Camera::main();
  if (!cam) return world;
  const float d = cam->worldToCameraMatrix().MultiplyPoint3x4(r.transform().position()).z;
  // A sprite 200 pixels wide spans 2 world units before the object's own scale.
  const float unit = 1.0f / SpriteRenderer::kPixelsPerUnit;
  return cam->WorldToScreenMatrix(d) * world * Matrix4x4::Scale({unit, unit, 1});
}

}  // namespace

UISystem::UISystem() = default;

UISystem& UISystem::Instance() {
  auto& s = Slot();
  if (!s) {
    s = new UISystem();
    s->EnsureRegistered();
  }
  return *s;
}

void UISystem::EnsureRegistered() {
  if (registered_) return;
  registered_ = true;
  FrameLoop::Instance().AddSystem(FramePhase::Layout, [] { UISystem::Instance().UpdateLayout(); });
  // Reset empties the lists but keeps the object and registered_, so the layout hook is not added
  // a second time.
  FrameLoop::Instance().AddResetHandler([] {
    if (auto* s = Slot()) {
      s->canvases_.clear();
      s->renderers_.clear();
      s->steps_.clear();
      s->order_.clear();
      s->lastDrawn_.clear();
    }
    SortingLayer::Reset();
    Screen::Reset();
  });
}

void UISystem::AddCanvas(Canvas* c) {
  // A canvas listed twice would be fitted and drawn twice.
  for (auto& r : canvases_)
    if (r.Get() == c) return;
  canvases_.push_back(Ref<Canvas>(c));
}

void UISystem::RemoveCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.Get() == c; });
}

void UISystem::AddRenderer(SpriteRenderer* r) {
  for (auto& ref : renderers_)
    if (ref.Get() == r) return;
  renderers_.emplace_back(r);
}

void UISystem::RemoveRenderer(SpriteRenderer* r) {
  std::erase_if(renderers_, [r](const Ref<SpriteRenderer>& ref) { return !ref || ref.Get() == r; });
}

void UISystem::FitRootCanvases() {
  // Dropping dead references first lets the loop use Get() unchecked.
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  for (auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // The scaler runs before scaleFactor() is read, so a factor it sets counts in this same pass.
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
    if (c->renderMode() == RenderMode::WorldSpace) continue;
    float s = c->scaleFactor();
    auto* rt = c->rectTransform();
    if (!rt) continue;
    // A camera canvas fills its camera's view: it follows the camera's place and size too.
    Camera* cam = c->DrawCamera();
    const float d = c->planeDistance();
    const Matrix4x4 view = cam ? cam->WorldToScreenMatrix(d) : Matrix4x4::identity();
    // Nothing that decides the fit has changed, so a transform altered by hand since then is left
    // alone.
    if (c->fitW_ == w && c->fitH_ == h && c->fitScale_ == s && SameMatrix(c->fitView_, view)) continue;
    c->fitW_ = w;
    c->fitH_ = h;
    c->fitScale_ = s;
    c->fitView_ = view;
    const float ppu = cam ? cam->PixelsPerUnitAt(d) : 1.0f;
    if (ppu <= 0) continue;
    // With a 1920 by 1080 screen, s 2 and ppu 100, the canvas measures 960 by 540 units at 0.02
    // each: 19.2 world units wide, which is 1920 pixels again.
    const float k = s / ppu;  // world units per canvas unit
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    // Dividing by the parent's scale leaves the canvas with a total scale of k; a parent scale of
    // zero is passed over.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    rt->SetLocalScale({safeDiv(k, parentScale.x), safeDiv(k, parentScale.y), safeDiv(k, parentScale.z)});
    if (cam && cam->transform().IsChildOf(rt)) {
      // A camera inside the canvas would move with it: the canvas stays and
      // the camera takes its place planeDistance behind it.
      cam->transform().SetRotation(rt->rotation());
      cam->transform().SetPosition(rt->position() - rt->forward() * d);
      // The camera has just moved; storing the view from its new place keeps the next frame from
      // seeing a change and fitting again.
      c->fitView_ = cam->WorldToScreenMatrix(d);
    } else if (cam) {
      rt->SetRotation(cam->transform().rotation());
      rt->SetPosition(cam->ScreenToWorldPoint({w / 2, h / 2, d}));
    } else {
      rt->SetRotation(Quaternion::identity());
      rt->SetPosition({w / 2, h / 2, 0});
    }
  }
}

void UISystem::UpdateLayout() {
  FitRootCanvases();
  float dt = Time::DeltaTime(), udt = Time::UnscaledDeltaTime();
  for (auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // Stepped from root canvases only: their children include the nested canvases' graphics, which
    // would otherwise advance twice in a frame.
    for (auto* g : c->GetComponentsInChildren<Graphic>()) g->StepCrossFade(dt, udt);
  }
  // Last, so that layout works with the sizes just fitted.
  LayoutRebuilder::RebuildPending();
}

const std::vector<UISystem::Entry>& UISystem::CollectOrder() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  Walker w;
  for (auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    bool raycaster = false;
    if (auto* gr = c->GetComponent<GraphicRaycaster>()) raycaster = gr->enabled();
    w.layers.push_back(Layer{c, SortingLayer::GetLayerValueFromName(c->sortingLayerName()), c->sortingOrder(), w.seq++,
                             CanvasView(*c), DrawClip{}, 1.0f, raycaster, true, true, {}});
  }
  // The size is read anew on each pass, because Walk appends nested sorting canvases, which then
  // get their own turn.
  for (size_t i = 0; i < w.layers.size(); ++i) {
    Layer L = w.layers[i];  // copy: the vector may grow while walking
    Transform& t = L.canvas->transform();
    Matrix4x4 pw = L.parentWorld;
    w.Walk(t, pw, L.clip, L.alpha, L.raycaster, L.blocks, i, true, L.isRoot);
  }
  std::vector<size_t> idx(w.layers.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Layer by layer in the project's order, then by the order within the layer.
  std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
    if (w.layers[a].sortingLayer != w.layers[b].sortingLayer) return w.layers[a].sortingLayer < w.layers[b].sortingLayer;
    if (w.layers[a].sortingOrder != w.layers[b].sortingOrder) return w.layers[a].sortingOrder < w.layers[b].sortingOrder;
    return w.layers[a].seq < w.layers[b].seq;
  });
  // Sprite renderers join the sorted layers: after every layer that sorts
  // before or level with them.
  std::erase_if(renderers_, [](const Ref<SpriteRenderer>& r) { return !r; });
  struct Drawn {
    int sortingLayer, sortingOrder;
    SpriteRenderer* renderer;
  };
  std::vector<Drawn> drawn;
  for (auto& ref : renderers_)
    if (ref->isActiveAndEnabled() && ref->sprite())
      drawn.push_back({SortingLayer::GetLayerValueFromName(ref->sortingLayerName()), ref->sortingOrder(), ref.Get()});
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
    return a.sortingLayer != b.sortingLayer ? a.sortingLayer < b.sortingLayer : a.sortingOrder < b.sortingOrder;
  });
  order_.clear();
  steps_.clear();
  size_t next = 0;
  // Strictly before: with canvases at orders 0 and 5 in one sorting layer, renderers at 0 and 3
  // are drawn between them and one at 5 after both.
  auto rendererBefore = [&](const Layer& L) {
    const Drawn& d = drawn[next];
    return d.sortingLayer != L.sortingLayer ? d.sortingLayer < L.sortingLayer : d.sortingOrder < L.sortingOrder;
  };
  int layerOrder = 0;
  for (size_t i : idx) {
    for (; next < drawn.size() && rendererBefore(w.layers[i]); ++next) steps_.push_back({0, 0, drawn[next].renderer});
    w.layers[i].canvas->renderOrder_ = layerOrder++;
    const size_t begin = order_.size();
    for (auto& e : w.layers[i].entries) order_.push_back(e);
    steps_.push_back({begin, order_.size(), nullptr});
  }
  for (; next < drawn.size(); ++next) steps_.push_back({0, 0, drawn[next].renderer});
  // Graphics drawn last time but not now must end at -1, so all are cleared before the new depths
  // are given.
  for (auto& r : lastDrawn_)
    if (r) r->depth_ = -1;
  lastDrawn_.clear();
  for (size_t i = 0; i < order_.size(); ++i) {
    order_[i].graphic->depth_ = static_cast<int>(i);
    lastDrawn_.emplace_back(order_[i].graphic);
  }
  return order_;
}

void UISystem::BuildDrawList(DrawList& list) {
  list.Clear();
  list.SetScreenSize(Screen::width(), Screen::height());
  CollectOrder();
  std::unordered_map<const Object*, int> textures;
  std::unordered_map<const Material*, int> materials;
  for (const DrawStep& step : steps_) {
    if (step.renderer) {
      UIDrawContext ctx{list, RendererToScreen(*step.renderer), DrawClip{}, 1.0f, -1,
                        step.renderer->gameObject().GetInstanceID(), &textures};
      step.renderer->Populate(ctx);
      continue;
    }
    for (size_t k = step.begin; k < step.end; ++k) DrawEntry(order_[k], list, textures, materials);
  }
}

void UISystem::DrawEntry(const Entry& e, DrawList& list, std::unordered_map<const Object*, int>& textures,
                         std::unordered_map<const Material*, int>& materials) {
  // A graphic hidden by its mask or by a group alpha of 0 is not drawn, yet it stays in order_
  // with its depth and can still be hit by a ray-cast.
  if (!e.visible || e.alpha <= 0) return;
  int mat = -1;
  DrawClip clip = e.clip;
  if (Material* m = e.graphic->material()) {
    auto it = materials.find(m);
    if (it == materials.end()) {
      DrawMaterial d = ToDrawMaterial(*m);
      if (Texture2D* maskTex = m->GetTexture("_MaskTex")) {
        UIDrawContext at{list, e.world, clip, e.alpha, -1, 0, &textures};
        d.mask = at.Texture(maskTex);
      }
      it = materials.emplace(m, list.AddMaterial(std::move(d))).first;
    }
    mat = it->second;
    // Clipping materials carry their area: "_IsClip" 1 and "_Area" (xMin, yMin, xMax, yMax).
    if (m->GetInt("_IsClip") == 1 && m->HasProperty("_Area")) {
      Vector4 a = m->GetVector("_Area");
      DrawClip area;
      area.enabled = true;
      area.xMin = a.x;
      area.yMin = a.y;
      // An area whose far edge lies before its near edge becomes empty: x 50 and z 20 give 50 to
      // 50.
      area.xMax = std::max(a.x, a.z);
      area.yMax = std::max(a.y, a.w);
      clip = clip.Intersect(area);
    }
  }
  UIDrawContext ctx{list, e.world, clip, e.alpha, mat, e.graphic->gameObject().GetInstanceID(), &textures};
  // The copies are drawn before the graphic and so lie beneath it.
  for (auto* fx : e.graphic->gameObject().GetComponents<Shadow>()) {
    if (!fx->enabled()) continue;
    for (int i = 0; i < fx->CopyCount(); ++i) {
      Vector2 d = fx->CopyOffset(i);
      UIDrawContext copy = ctx;
      // The offset is in the graphic's own space, so it scales and turns with it.
      copy.world = e.world * Matrix4x4::Translate({d.x, d.y, 0});
      copy.overrideColor = true;
      copy.effectColor = fx->effectColor;
      copy.useGraphicAlpha = fx->useGraphicAlpha;
      e.graphic->Populate(copy);
    }
  }
  e.graphic->Populate(ctx);
}

std::vector<RaycastResult> UISystem::RaycastAll(Vector2 p) {
  std::vector<RaycastResult> hits;
  CollectOrder();
  // Counts down from the top; the decrement sits in the test because an unsigned index cannot go
  // below 0.
  for (size_t i = order_.size(); i-- > 0;) {
    const Entry& e = order_[i];
    Graphic* g = e.graphic;
    if (!e.raycastable || !g->raycastTarget() || !g->isActiveAndEnabled()) continue;
    if (!e.clip.Contains(p.x, p.y)) continue;
    if (!g->ContainsScreenPoint(p, e.world.inverse())) continue;
    RaycastResult r;
    r.gameObject = Ref<GameObject>(&g->gameObject());
    r.graphic = Ref<Graphic>(g);
    // The sorting canvas whose layer holds the graphic, which may lie above a nearer nested
    // canvas.
    r.canvas = Ref<Canvas>(e.layer);
    r.depth = static_cast<int>(i);
    r.sortingOrder = e.layer->sortingOrder();
    r.screenPosition = p;
    hits.push_back(r);
  }
  return hits;
}

}  // namespace engine
