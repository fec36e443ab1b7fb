/*
 * Draws the darkened overlay, lays the finger over the target and passes touches on to it.
 * UpdateForceGuideData is the centre: InitializeComponent calls it for the first target and the
 * controller for later ones, and it sets the finger, the hole and the hand's pulse.
 * GuideMaskGraphic reads the hole from the shared material both to draw and to block touches, so
 * the two agree. EventPermeate sits on the finger and forwards pointer events, while the finger's
 * button runs the guide's own click handler.
 */
#include "game/screens/home/ForceGuideUI.h"
#include "game/screens/level/settle/SettleLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using engine::Rect;
using engine::Vector2;

// --- mask ---

bool GuideMaskGraphic::LocalHole(Vector2& center, Vector2& half, bool& circle) const {
  const engine::Material* m = material();
  // False means there is no hole: Populate then paints the whole rectangle and HitTest blocks
  // every point.
  if (!m || !m->HasProperty("_Center")) return false;
  circle = m->GetFloat("GuideCircle") > 0.5f;
  if (!circle && m->GetFloat("GuideRect") < 0.5f) return false;
  const engine::Vector4 c = m->GetVector("_Center");
  // The hole is measured in the canvas rectangle; bring it into this graphic's space.
  Vector2 p{c.x, c.y};
  if (auto* canvas = ForceGuideCtrl::I().UICanvasRect()) {
    const engine::Vector3 world = canvas->TransformPoint({c.x, c.y, 0});
    const engine::Vector3 local = transform().InverseTransformPoint(world);
    p = {local.x, local.y};
  }
  center = p;
  // The sizes are taken over unconverted, so they fit while this graphic has the canvas's scale.
  // For a circle both halves are the radius.
  half = circle ? Vector2{m->GetFloat("_R"), m->GetFloat("_R")} : Vector2{c.z, c.w};
  return true;
}

bool GuideMaskGraphic::HitTest(Vector2 local) const {
  Vector2 c, half;
  bool circle = false;
  if (!LocalHole(c, half, circle)) return true;
  const float dx = local.x - c.x, dy = local.y - c.y;
  // True means the mask takes the touch. The edge itself belongs to the mask, which matches
  // HoleContains treating it as outside the hole.
  if (circle) return dx * dx + dy * dy >= half.x * half.x;
  return std::fabs(dx) >= half.x || std::fabs(dy) >= half.y;
}

void GuideMaskGraphic::Populate(engine::UIDrawContext& ctx) {
  auto* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  const engine::Color col = color() * tint();
  const Rect uv = Rect::MinMaxRect(0, 0, 1, 1);
  auto band = [&](float x0, float y0, float x1, float y1) {
    // Clipping allows a hole that reaches past the mask's rectangle, and a band left without area
    // is dropped: a hole touching the right edge gets no band on its right.
    x0 = std::max(x0, r.xMin());
    x1 = std::min(x1, r.xMax());
    y0 = std::max(y0, r.yMin());
    y1 = std::min(y1, r.yMax());
    if (x1 > x0 && y1 > y0) ctx.AddRect(Rect::MinMaxRect(x0, y0, x1, y1), uv, col, -1);
  };
  Vector2 c, half;
  bool circle = false;
  if (!LocalHole(c, half, circle)) {
    band(r.xMin(), r.yMin(), r.xMax(), r.yMax());
    return;
  }
  // Above and below the hole, then the rows beside it.
  band(r.xMin(), c.y + half.y, r.xMax(), r.yMax());
  band(r.xMin(), r.yMin(), r.xMax(), c.y - half.y);
  if (!circle) {
    band(r.xMin(), c.y - half.y, c.x - half.x, c.y + half.y);
    band(c.x + half.x, c.y - half.y, r.xMax(), c.y + half.y);
    return;
  }
  const int rows = std::max(8, static_cast<int>(half.y));  // one row per unit of radius: no visible steps
  const float step = 2 * half.y / static_cast<float>(rows);
  for (int i = 0; i < rows; ++i) {
    const float y0 = c.y - half.y + step * static_cast<float>(i), y1 = y0 + step;
    const float ym = std::min(std::fabs(y0 - c.y), std::fabs(y1 - c.y));  // the row's edge nearest the middle
    // Radius 100 gives 100 rows of 2 units. The lowest spans -100 to -98 from the centre, so ym =
    // 98 and w = sqrt(10000 - 9604), about 19.9. The edge nearest the middle gives the wider of
    // the row's two openings, so the dark does not eat into the circle. The max keeps rounding
    // from putting a negative number under the root.
    const float w = std::sqrt(std::max(0.0f, half.x * half.x - ym * ym));
    band(r.xMin(), y0, c.x - w, y1);
    band(c.x + w, y0, r.xMax(), y1);
  }
}

// --- pass-through ---

bool EventPermeate::TargetUnder(const engine::PointerEventData& e) const {
  if (!target) return false;
  auto* es = engine::EventSystem::current();
  if (!es) return false;
  std::vector<engine::RaycastResult> hits;
  es->RaycastAll(e, hits);
  // This object takes the touch itself, so the target is looked for among all hits, not just the
  // top one. The match is exact: a hit on a child of the target does not count.
  for (const auto& h : hits)
    if (h.gameObject.Get() == target.Get()) return true;
  return false;
}

void EventPermeate::OnPointerClick(engine::PointerEventData& e) {
  if (TargetUnder(e))
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(target.Get(), [&](auto& h) { h.OnPointerClick(e); });
}

void EventPermeate::OnPointerDown(engine::PointerEventData& e) {
  if (TargetUnder(e))
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(target.Get(), [&](auto& h) { h.OnPointerDown(e); });
}

void EventPermeate::OnPointerUp(engine::PointerEventData& e) {
  // Sent without asking TargetUnder, so a press that slid off the target is still released there.
  if (target)
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(target.Get(), [&](auto& h) { h.OnPointerUp(e); });
}

void EventPermeate::OnPointerExit(engine::PointerEventData& e) {
  if (TargetUnder(e))
    engine::ExecuteEvents::Execute<engine::IPointerExitHandler>(target.Get(), [&](auto& h) { h.OnPointerExit(e); });
}

// --- view ---

void GuideView::SetTarget(engine::RectTransform* target) {
  auto* canvas = ForceGuideCtrl::I().UICanvasRect();
  if (!material || !canvas || !target) return;
  Target = target;
  if (guideEventPermeate) guideEventPermeate->target = &target->gameObject();
  const Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(target->position());
  Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, screen, local);
  // Writes the target's pivot point with a hole of no size. DigHole has to run afterwards to put
  // the real centre and size in.
  material->SetVector("_Center", {local.x, local.y, 0, 0});
  if (!guideEventPermeate) return;
  auto* over = dynamic_cast<engine::RectTransform*>(&guideEventPermeate->transform());
  auto* parent = dynamic_cast<engine::RectTransform*>(transform().parent());
  // UpdateForceGuideData has already given the finger the target's pivot and size, so placing it
  // at the target's pivot point lays it over the target.
  if (over && parent && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, local))
    over->SetAnchoredPosition(local);
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

ForceGuideUI::ForceGuideUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void ForceGuideUI::InitializeComponent() {
  SliceBorderedImages(gameObject());
  if (auto* finger = Get("Finger")) {
    finger_ = dynamic_cast<engine::RectTransform*>(&finger->transform());
    if (finger->transform().childCount() > 0)
      hand_ = dynamic_cast<engine::RectTransform*>(finger->transform().GetChild(0));
  }
  if (auto* maskGo = Get("guide_mask")) {
    // Owned by this screen and shared with the mask, the view and the hole shape, which is how a
    // dug hole reaches the drawing.
    material_ = std::make_unique<engine::Material>("UI/GuideMask", "GuideMask");
    mask_ = maskGo->GetComponent<GuideMaskGraphic>();
    if (!mask_) mask_ = maskGo->AddComponent<GuideMaskGraphic>();
    mask_->SetColor({0, 0, 0, 0.8f});
    mask_->SetMaterial(material_.get());
    view_ = maskGo->GetComponent<GuideView>();
    if (!view_) view_ = maskGo->AddComponent<GuideView>();
    view_->material = material_.get();
    if (auto* finger = Get("Finger")) {
      auto* pass = finger->GetComponent<EventPermeate>();
      view_->guideEventPermeate = pass ? pass : finger->AddComponent<EventPermeate>();
    }
  }
  if (auto* text = Get("texContent")) text->SetActive(false);
  // Needs the finger, mask and view found above. Waiting text and hand position are applied after
  // it, because it hides the text.
  UpdateForceGuideData(GetArg<ForceGuideData>(0));
  if (pendingText_) RefreshTexGuideContent(pendingText_->first, pendingText_->second);
  if (pendingHand_) RefreshHandPos(*pendingHand_);
  pendingText_.reset();
  pendingHand_.reset();
}

void ForceGuideUI::OpenLater() {
  BaseUI::OpenLater();
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* b = Get<engine::Button>("Finger"))
    GameFramework::UIExtension::AddClick(b, [weak] {
      auto self = std::static_pointer_cast<ForceGuideUI>(weak.lock());
      if (self && self->data_.ClickGuideTar) {
        // Copied first because the handler may show the next step, which replaces data_ and would
        // destroy the function while it runs. The shared self keeps the screen alive meanwhile.
        auto click = self->data_.ClickGuideTar;
        click();
      }
    });
}

void ForceGuideUI::UpdateForceGuideData(const ForceGuideData& data) {
  if (auto* text = Get("texContent")) text->SetActive(false);
  data_ = data;
  if (mask_) {
    engine::Color c = mask_->color();
    c.a = data_.maskAphaValue;
    mask_->SetColor(c);
  }
  engine::RectTransform* target = data_.targetRect.Get();
  if (finger_ && target) {
    finger_->SetPivot(target->pivot());
    finger_->SetSizeDelta(target->rect().size());
  }
  // The order matters: DigHole does nothing without a material, and SetTarget writes a _Center of
  // no size, so the hole is dug last.
  if (data_.holeShape) data_.holeShape->SetMaterial(material_.get());
  if (view_) view_->SetTarget(target);
  if (data_.holeShape) data_.holeShape->DigHole();
  if (data_.SetClickCallBackArea) {
    // Taken out of data_ before the call, so it runs once per update. It receives the finger with
    // its size freshly set, so an adjust such as ShrinkClickArea turns 200 x 100 into 160 x 60
    // each time instead of shrinking it further.
    auto area = std::move(data_.SetClickCallBackArea);
    data_.SetClickCallBackArea = nullptr;
    area(finger_.Get());
  }
  PlayHandScaleAnim();
}

void ForceGuideUI::RefreshTexGuideContent(const std::string& text, Vector2 position) {
  auto* go = gameObject() ? Get("texContent") : nullptr;
  if (!go) {
    // Without the text object, the text waits here for InitializeComponent; a later call replaces
    // it.
    pendingText_ = std::make_pair(text, position);
    return;
  }
  auto* t = go->GetComponent<engine::Text>();
  if (!t && go->transform().childCount() > 0) t = go->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
  if (t) t->SetText(text);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) rt->SetAnchoredPosition(position);
  go->SetActive(true);
}

void ForceGuideUI::RefreshHandPos(Vector2 position) {
  if (!hand_) {
    pendingHand_ = position;
    return;
  }
  hand_->SetAnchoredPosition(position);
}

void ForceGuideUI::PlayHandScaleAnim() {
  // The old pulse ends first, so two tweens don't drive one scale, and the new one starts from
  // full size.
  handTween_.Kill();
  engine::Ref<engine::RectTransform> hand = hand_;
  if (!hand) return;
  hand->SetLocalScale({1, 1, 1});
  // Runs from 1 to 0.8 and back, 0.6 seconds each way, without end. Both callbacks check the hand,
  // since it can be gone while the tween still runs.
  handTween_ = engine::Tweens::To<float>(
                   [hand] { return hand ? hand->localScale().x : 0.0f; },
                   [hand](const float& s) {
                     if (hand) hand->SetLocalScale({s, s, 1});
                   },
                   0.8f, 0.6f)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void ForceGuideUI::CloseBefore() {
  // The pulse has no end of its own, so closing has to stop it.
  handTween_.Kill();
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu
