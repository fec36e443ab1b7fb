/*
 * Works out where the hole over a target belongs and passes it to the guide overlay. A Show call
 * measures the target, packs shape, click handler and darkness into one ForceGuideData, and gives
 * it to the open ForceGuideUI or opens one with it. The hole shape then writes itself into the
 * mask's material, from which hit tests read it back. Text and hand position go to an open
 * overlay, so they are set after the Show call.
 */
#include "game/screens/home/ForceGuideCtrl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "game/screens/home/ForceGuideUI.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

using engine::Vector2;
using engine::Vector4;

namespace {
ForceGuideCtrl*& Slot() {
  static ForceGuideCtrl* ctrl = nullptr;
  return ctrl;
}

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

std::shared_ptr<UI::MainMenu::ForceGuideUI> OpenGuideUI() {
  auto* ui = Ui();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::ForceGuideUI>(ui->GetUI("ForceGuideUI")) : nullptr;
}

Vector2 ToCanvas(Vector2 screen) {
  // Without a canvas the screen point is returned unchanged.
  Vector2 local = screen;
  if (auto* canvas = ForceGuideCtrl::I().UICanvasRect())
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, screen, local);
  return local;
}
}  // namespace

// --- holes ---

void CircleHoleShape::DigHole() {
  if (!material) return;
  GameFramework::CLog::Log("DigHole:" + material->Name());
  const Vector2 c = ToCanvas(screenCenter);
  material->SetFloat("GuideCircle", 1);
  material->SetFloat("GuideRect", 0);
  material->SetFloat("_R", radius);
  material->SetVector("_Center", Vector4{c.x, c.y, radius / 2, radius / 2});
}

void RectHoleShape::DigHole() {
  if (!material) return;
  const Vector2 c = ToCanvas(screenCenter);
  material->SetFloat("GuideCircle", 0);
  material->SetFloat("GuideRect", 1);
  material->SetVector("_Center", Vector4{c.x, c.y, width / 2, height / 2});
}

bool HoleContains(const engine::Material& m, Vector2 p) {
  if (!m.HasProperty("_Center")) return false;
  const Vector4 c = m.GetVector("_Center");
  const float dx = p.x - c.x, dy = p.y - c.y;
  if (m.GetFloat("GuideCircle") > 0.5f) {
    const float r = m.GetFloat("_R");
    // Comparing squares avoids a root. A point exactly on the edge is outside: with r = 50, an
    // offset of (30, 40) asks whether 2500 < 2500, which is false.
    return dx * dx + dy * dy < r * r;
  }
  if (m.GetFloat("GuideRect") > 0.5f) return std::fabs(dx) < c.z && std::fabs(dy) < c.w;
  return false;
}

// --- controller ---

ForceGuideCtrl& ForceGuideCtrl::I() {
  if (!Slot()) {
    Slot() = new ForceGuideCtrl();
    // The reset deletes the controller and the next I() builds a new one, so a reference must not
    // be kept across a reset.
    GameFramework::TestResets::Add("ForceGuideCtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

engine::RectTransform* ForceGuideCtrl::UICanvasRect() const {
  auto* ui = Ui();
  auto* canvas = ui ? ui->canvas() : nullptr;
  return canvas ? dynamic_cast<engine::RectTransform*>(&canvas->transform()) : nullptr;
}

Vector2 ForceGuideCtrl::TargetScreenCenter(engine::RectTransform& t) {
  const Vector2 keep = t.anchoredPosition();
  const Vector2 size = t.rect().size();
  const Vector2 pivot = t.pivot();
  // Shift along the target's own axes so a rotated target still finds its middle.
  const engine::Vector3 right = t.right(), up = t.up();
  const float ox = (0.5f - pivot.x) * size.x, oy = (0.5f - pivot.y) * size.y;
  // The target is moved until its pivot lies where its middle was, read, then put back. Size 200 x
  // 100 with pivot (0, 0) gives ox = 100 and oy = 50. Unrotated, the shift is (100, 50); turned 90
  // degrees counter-clockwise, with right (0, 1) and up (-1, 0), it is (-50, 100).
  t.SetAnchoredPosition(keep + Vector2{right.x * ox + up.x * oy, right.y * ox + up.y * oy});
  const Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(t.position());
  t.SetAnchoredPosition(keep);
  return screen;
}

void ForceGuideCtrl::ShrinkClickArea(engine::RectTransform* area) {
  if (!area) return;
  const Vector2 size = area->sizeDelta();
  area->SetSizeDelta({size.x - 40, size.y - 40});
  const Vector2 pivot = area->pivot();
  // The size changes about the pivot, so this shift restores the centre. At pivot 0 a width of 200
  // has its middle at 100 and a width of 160 at 80; 0.5 * 40 = 20 makes up the difference. Each
  // call takes off another 40.
  area->SetAnchoredPosition(area->anchoredPosition() + Vector2{(0.5f - pivot.x) * 40, (0.5f - pivot.y) * 40});
}

void ForceGuideCtrl::ShowGuiCircleView(engine::RectTransform* target, std::function<void()> onClick, CircleMask mask) {
  if (!target) return;
  // A button just shown moves its layout column only at the next layout pass:
  // dig the hole where the target will be drawn.
  engine::LayoutRebuilder::RebuildPending();
  // Starting from empty data leaves nothing of the previous target behind.
  forceGuideData_ = {};
  forceGuideData_.targetRect = target;
  forceGuideData_.holeShape = std::make_shared<CircleHoleShape>(mask.radius, TargetScreenCenter(*target));
  forceGuideData_.ClickGuideTar = std::move(onClick);
  forceGuideData_.maskAphaValue = mask.maskAphaV;
  forceGuideData_.SetClickCallBackArea = setArea_;
  ShowForceGuideUI();
}

void ForceGuideCtrl::ShowGuiRectView(engine::RectTransform* target, std::function<void()> onClick, RectMask mask) {
  if (!target) return;
  engine::LayoutRebuilder::RebuildPending();
  forceGuideData_ = {};
  forceGuideData_.targetRect = target;
  forceGuideData_.holeShape = std::make_shared<RectHoleShape>(mask.width, mask.height, TargetScreenCenter(*target));
  forceGuideData_.ClickGuideTar = std::move(onClick);
  forceGuideData_.maskAphaValue = mask.maskAphaV;
  forceGuideData_.SetClickCallBackArea = setArea_;
  ShowForceGuideUI();
}

void ForceGuideCtrl::ShowForceGuideUI() {
  if (auto open = OpenGuideUI()) {
    // An open overlay is pointed at the new target in place; a newly opened one reads the same
    // data as its first argument.
    open->UpdateForceGuideData(forceGuideData_);
    return;
  }
  auto* ui = Ui();
  if (!ui) return;
  ui->Open("Tolvane.UI.MainMenu", "ForceGuideUI", {forceGuideData_});
}

void ForceGuideCtrl::SetGuideTexShow(const std::string& text, Vector2 position) {
  // Dropped when no overlay is open. UpdateForceGuideData hides the text, so it has to be set
  // again after each Show call.
  if (auto open = OpenGuideUI()) open->RefreshTexGuideContent(text, position);
}

void ForceGuideCtrl::SetHandRectPos(Vector2 position) {
  if (auto open = OpenGuideUI()) open->RefreshHandPos(position);
}

void ForceGuideCtrl::CloseForceGuideUI() {
  if (auto* ui = Ui(); ui && ui->GetUI("ForceGuideUI")) ui->CloseForName("ForceGuideUI");
}

}  // namespace Tolvane
