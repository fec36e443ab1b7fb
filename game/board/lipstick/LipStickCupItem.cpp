/*
 * Shows a tube as a lipstick on top of the common CupItem. InitItem finds the parts and caches the
 * fade groups and canvases that later calls use, and SetCupSize sets the wave scale that
 * SetReceiveWavePos reads. Receiving colours the wave, opens its area and requests a particle that
 * may arrive later. Completion either fades from the body to the finished look through PlayComAnim
 * or jumps there through ShowComState; ShowCap(false) brings the body back.
 */
#include "game/board/lipstick/LipStickCupItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/views/BoardFind.h"
#include "game/board/views/BoardSound.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/effects/EffectCtrl.h"

namespace Tolvane {
namespace {

constexpr int kMidWaveEffect = 1021;
constexpr int kComLightEffect = 1022;
constexpr int kCapEffect = 1002;

CupSizeAdpatSystem& Size() { return *CupCtrl::Instance().cupSizeAdpatSystem; }
engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? dynamic_cast<engine::RectTransform*>(&g->transform()) : nullptr;
}
void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
template <class T>
T* GetOrAdd(engine::GameObject* g) {
  if (!g) return nullptr;
  if (T* t = g->GetComponent<T>()) return t;
  return g->AddComponent<T>();
}
void Fade(engine::CanvasGroup* g, float a) {
  if (g) g->SetAlpha(a);
}

}  // namespace

LipStickCupItem::LipStickCupItem(engine::GameObject* go) : CupItem(go) {}

// The chain and the tween work on this item's parts, so both are ended before its members go.
LipStickCupItem::~LipStickCupItem() {
  comRoutine_.Stop();
  comTween_.Kill();
}

// The part is searched by name at each call and is null when missing, so callers test the result.
engine::GameObject* LipStickCupItem::Obj(const char* name) const {
  auto* go = gameObject();
  auto* t = go ? FindDeep(&go->transform(), name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

engine::RectTransform* LipStickCupItem::imgReceiveWaveRect() const { return RectOf(Obj("imgReceiWaveRect")); }

void LipStickCupItem::InitItem() {
  // An id below 0 means no effect is open; the show paths test for that before they open one.
  midWaveEffectId = capEffectId = comLightEffectId = -1;
  comRoutine_.Stop();
  comTween_.Kill();
  isClickCup = false;
  auto* go = gameObject();
  if (!go) return;
  if (auto* body = Obj("objCup")) bodyGroup_ = GetOrAdd<engine::CanvasGroup>(body);
  if (auto* com = Obj("objCupCom")) comGroup_ = GetOrAdd<engine::CanvasGroup>(com);
  if (auto* lig = Obj("ComLigEff")) {
    comLigCanvas_ = GetOrAdd<engine::Canvas>(lig);
    comLigCanvas_->SetSortingLayerName("UIMain");
  }
  // The base binds the tube canvas, the pour-line canvas and the raycaster.
  CupItem::InitItem();
  // InitItem of the base has to run first, because canvas() is bound there.
  if (auto* c = canvas()) c->SetSortingLayerName("UIMain");
  if (auto* inside = Obj("imgInside")) {
    insideCanvas_ = GetOrAdd<engine::Canvas>(inside);
    insideCanvas_->SetOverrideSorting(true);
    insideCanvas_->SetSortingLayerName("UIMain");
    // Three below the tube's order, the distance that AddSortingOrder and ResetSortingOrder keep
    // as well.
    insideCanvas_->SetSortingOrder(originSortingOrder - 3);
  }
  SetReceiveParShow(false, engine::Color::white());
}

void LipStickCupItem::SetCupSize() {
  CupItem::SetCupSize();
  auto& s = Size();
  if (auto* top = RectOf(Obj("imgCupComTop"))) {
    top->SetSizeDelta({s.cupTopComWH_value.CurValue01, s.cupTopComWH_value.CurValue02});
    top->SetAnchoredPosition({0.0f, -s.cupTopGap()});
  }
  if (auto* lig = Obj("ComLigEff")) {
    const float k = s.cupWaterWavePar02ScupW_value.CurValue01;
    lig->transform().SetLocalScale({k, k, k});
  }
  const float m = s.cupInsideMaskScupW.CurValue01;
  if (auto* mask = RectOf(Obj("imgInsideMaskSp"))) {
    mask->SetLocalScale({m, m, 1.0f});
    mask->SetSizeDelta({s.cupInsideMaskW(), s.cupInsideMaskH()});
  }
  if (auto* wave = imgReceiveWaveRect()) {
    // The wave gets the inverse of the mask's scale, so that the product is 1: a mask at 0.8 gives
    // a wave at 1.25. A zero mask scale falls back to 1 instead of dividing.
    const float inv = m != 0.0f ? 1.0f / m : 1.0f;
    wave->SetLocalScale({inv, inv, 0.0f});
    wave->SetSizeDelta({s.CurCupWRemoveMinGap(), s.cupWaterWaveHcupH_value.CurValue01});
    wave->SetAnchoredPosition({0, 0});
    // Sizing leaves the wave area closed. SetReceiveParShow opens it, and a particle delivered
    // while it is closed is handed back.
    SetActive(&wave->gameObject(), false);
  }
  if (auto* line = RectOf(Obj("imgMidLine"))) {
    const float k = s.cupMidLineYScupH_value.CurValue01;
    line->SetLocalScale({1.0f, k, 1.0f});
  }
}

void LipStickCupItem::AddSortingOrder(int order) {
  CupItem::AddSortingOrder(order);
  // The completion light is placed relative to cupMaxSort, not to this tube's own order.
  if (auto* c = comLigCanvas_.Get()) c->SetSortingOrder(CupCtrl::Instance().cupMaxSort + 10);
  // The tube's order is read after the base call has applied the change, so the inside follows the
  // new value.
  if (auto* c = insideCanvas_.Get(); c && canvas()) c->SetSortingOrder(canvas()->sortingOrder() - 3);
}

void LipStickCupItem::ResetSortingOrder(bool resetMax) {
  CupItem::ResetSortingOrder(resetMax);
  if (auto* c = insideCanvas_.Get()) c->SetSortingOrder(originSortingOrder - 3);
}

void LipStickCupItem::SetReceiveParShow(bool show, engine::Color colour) {
  CupItem::SetReceiveParShow(show, colour);
  // The colour is stored on the wave image first, because OnWaveParticleSpawned reads it back from
  // there to tint the particle.
  if (auto* wave = Obj("imgReceiWave"))
    if (auto* img = wave->GetComponent<engine::Image>()) img->SetColor(colour);
  SetActive(Obj("imgReceiWaveRect"), show);
  if (auto* line = midLineImage().Get()) {
    engine::Color c = colour;
    // The line takes the colour but stays invisible; it serves here as the parent for the wave
    // effect.
    c.a = 0.0f;
    line->SetColor(c);
  }
  if (show) {
    // Repeated show calls while receiving keep the effect that is already open.
    if (midWaveEffectId < 0) {
      midWaveEffectId = EffectCtrl::Instance().ShowEffect(kMidWaveEffect, {0, 0, 0}, Obj("imgMidLine"), -1, -1);
      SetActive(Obj("imgReceiWaveRect"), true);
    }
  } else {
    CloseEffect(midWaveEffectId);
  }
  // The wave area is shown only now: a ripple delivered at once finds it open.
  if (show) SetWaterWavePar(true);
}

void LipStickCupItem::SetWaterWavePar(bool show) {
  CupItem::SetWaterWavePar(show);
  if (!show) {
    if (auto* go = waveParticle_.Get()) BoardLevelServices()->UnSpawn(go);
    waveParticle_ = nullptr;
    return;
  }
  // This only catches a particle that has arrived. Two requests can still be under way together,
  // and OnWaveParticleSpawned returns the later one.
  if (waveParticle_) return;
  GameFramework::CLog::Log(std::string("SetWaterWavePar:") + kWaveParticlePath);
  // The particle may be delivered after this item is gone. The weak flag is tested before any
  // member is touched, and a late particle goes straight back.
  std::weak_ptr<bool> alive = aliveFlag();
  BoardLevelServices()->Spawn(kWaveParticlePath, [this, alive](engine::GameObject* go) {
    if (alive.lock()) OnWaveParticleSpawned(go);
    else if (go) BoardLevelServices()->UnSpawn(go);
  });
}

void LipStickCupItem::OnWaveParticleSpawned(engine::GameObject* go) {
  if (!go) return;
  if (auto* root = BoardLevelServices()->UIRootRect()) go->transform().SetParent(root, false);
  auto* area = imgReceiveWaveRect();
  auto* waveObj = Obj("imgReceiWave");
  auto* wave = waveObj ? waveObj->GetComponent<engine::Image>() : nullptr;
  // The state may have changed since the request: the view can be gone, the wave closed again or
  // another particle in place. In each case this one is returned, not kept.
  if (!gameObject() || !wave || waveParticle_ || !area || !area->gameObject().activeSelf()) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  waveParticle_ = go;
  auto& cfg = ConfigHelper::Instance();
  // The wave's colour is turned into its configured name, and that name into the matching particle
  // colour.
  engine::Color c = cfg.NameToParColor(cfg.ColorToName(wave->color()));
  for (auto* img : go->GetComponentsInChildren<engine::Image>(true)) img->SetColor(c);
  // The first particle layers draw just under the tube, the rest with it.
  const int order = canvas() ? canvas()->sortingOrder() : 1;
  int k = 0;
  for (auto* cv : go->GetComponentsInChildren<engine::Canvas>(true)) {
    cv->SetOverrideSorting(true);
    cv->SetSortingLayerName(canvas() ? canvas()->sortingLayerName() : "UIAlert");
    // The first five canvases found get order - 1 and the rest get order, so the result depends on
    // the order in which the children are listed.
    cv->SetSortingOrder(k++ < 5 ? order - 1 : order);
  }
  // Position, rotation and scale are written after the move to the wave area because they are
  // relative to the parent. With an area height of 40 the particle sits at y 20.
  go->transform().SetParent(area, false);
  if (auto* r = dynamic_cast<engine::RectTransform*>(&go->transform())) r->SetAnchoredPosition({0.0f, area->sizeDelta().y * 0.5f});
  go->transform().SetLocalEulerAngles({0, 0, 0});
  const float k2 = Size().cupWaterWavePar02ScupW_value.CurValue01;
  go->transform().SetLocalScale({k2, k2, k2});
}

std::unique_ptr<CupItemCtrl> LipStickCupItem::SetData(const CupItemData& data, const std::string& text) {
  auto ctrl = CupItem::SetData(data);
  auto* go = gameObject();
  if (!go) return ctrl;
  (void)text;
  if (auto* r = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
  // InitItem puts these canvases on UIMain, so the move to UIAlert has to come after it; running
  // InitItem again would undo it.
  if (auto* c = canvas()) c->SetSortingLayerName("UIAlert");
  if (auto* line = midLineImage().Get())
    if (auto* c = line->gameObject().GetComponent<engine::Canvas>()) c->SetSortingLayerName("UIAlert");
  if (auto* c = insideCanvas_.Get()) c->SetSortingLayerName("UIAlert");
  return ctrl;
}

void LipStickCupItem::SetReceiveWavePos(float ratio, int capacity, float layerHeight) {
  auto* wave = imgReceiveWaveRect();
  if (!wave) return;
  auto& s = Size();
  const float d = s.cupDownGapWcupH_value.CurValue01;
  const float m = s.cupInsideMaskScupW.CurValue01;
  float maskY = 0.0f;
  if (auto* mask = RectOf(Obj("imgInsideMaskSp"))) maskY = mask->anchoredPosition().y;
  // The fill height plus the bottom gap is converted to the mask's scale, then the mask's own
  // offset and bottom are taken off. With ratio 0.5, capacity 4, layer height 50, d 10 and m 0.8,
  // the first part is (100 + 10) / 0.8 = 137.5. A zero scale makes that part 0.
  const float y = (m != 0.0f ? (ratio * layerHeight * static_cast<float>(capacity) + d) / m : 0.0f) -
                  maskY * wave->localScale().x - MaskBottom();
  wave->SetAnchoredPosition({wave->anchoredPosition().x, y});
}

// The id is reset through the reference, so a second close does nothing and a later show can open
// the effect again.
void LipStickCupItem::CloseEffect(int& id) {
  if (id >= 0) EffectCtrl::Instance().CloseEffect(id);
  id = -1;
}

// Hiding also closes both completion effects, then falls through to restore the body. Showing only
// prepares the start of the fade: the completed part is active but transparent, and the cap image
// is left to ComChain.
void LipStickCupItem::ShowCap(bool show) {
  if (!show) {
    SetActive(capImage() ? &capImage()->gameObject() : nullptr, false);
    CloseEffect(capEffectId);
    CloseEffect(comLightEffectId);
  }
  const bool completeAtLoad = itemCtrl && itemCtrl->isInitComState;
  // A tube that was complete at load keeps the look it already has; going on would make the body
  // visible again.
  if (show && completeAtLoad) return;
  if (!itemCtrl && show) return;
  Fade(bodyGroup_.Get(), 1.0f);
  Fade(comGroup_.Get(), 0.0f);
  SetActive(Obj("objCupCom"), show);
}

// Sets the finished look at once, with no fade, sound or effect.
void LipStickCupItem::ShowComState() {
  auto& s = Size();
  if (auto* top = RectOf(Obj("imgCupComTop"))) {
    top->SetAnchoredPosition({0.0f, -s.cupTopComTarPos()});
    SetActive(&top->gameObject(), true);
  }
  Fade(bodyGroup_.Get(), 0.0f);
  Fade(comGroup_.Get(), 1.0f);
  SetActive(Obj("objCupCom"), true);
  if (auto cap = capImage(); cap) {
    SetActive(&cap->gameObject(), true);
    if (auto* r = dynamic_cast<engine::RectTransform*>(&cap->transform())) r->SetAnchoredPosition(capTargetPos);
  }
}

// Without a bound group the answer is that of a plain tube: body fully visible, completed look
// hidden.
float LipStickCupItem::bodyAlpha() const { return bodyGroup_ ? bodyGroup_->alpha() : 1.0f; }
float LipStickCupItem::comLookAlpha() const { return comGroup_ ? comGroup_->alpha() : 0.0f; }

void LipStickCupItem::PlayComAnim(bool) {
  // An earlier chain is stopped first, or two would write the same alphas and positions.
  comRoutine_.Stop();
  comRoutine_ = GameFramework::UpdateManager::StartRoutine(ComChain());
}

// Runs the completion in timed steps: 0.8 s of fading, 0.5 s for the top, 0.25 s for the cap and
// 0.6 s before AfterCapEffect, 2.15 s in all. The item can be destroyed during any wait, so the
// alive flag is tested after each one before members are used.
engine::Routine LipStickCupItem::ComChain() {
  std::weak_ptr<bool> alive = aliveFlag();
  if (comLightEffectId < 0)
    comLightEffectId = EffectCtrl::Instance().ShowEffect(kComLightEffect, {0, 0, 0}, Obj("ComLigEff"), -1, -1);
  SetActive(Obj("objCupCom"), true);
  SetActive(Obj("imgCupComTop"), false);
  comTween_.Kill();
  Fade(bodyGroup_.Get(), 1.0f);
  Fade(comGroup_.Get(), 0.0f);
  // The completed lipstick fades in while the tube body fades out.
  if (auto* g = comGroup_.Get()) {
    engine::Ref<engine::CanvasGroup> body = bodyGroup_;
    engine::Ref<engine::CanvasGroup> com = comGroup_;
    // The callback holds references to the two groups instead of this item, and does nothing once
    // either is gone. The body mirrors the fade: at 0.3 for the completed look it stands at 0.7.
    comTween_ = engine::TweenFade(g, 1.0f, 0.8f).OnUpdate([body, com] {
      if (body && com) body->SetAlpha(1.0f - com->alpha());
    });
  }
  co_await engine::WaitForSeconds(0.8f);
  if (!alive.lock()) co_return;
  // The end values are written outright, so the look does not depend on the tween's last update
  // having run before the wait ended.
  Fade(comGroup_.Get(), 1.0f);
  Fade(bodyGroup_.Get(), 0.0f);
  auto& s = Size();
  auto* top = RectOf(Obj("imgCupComTop"));
  if (top) {
    SetActive(&top->gameObject(), true);
    comTween_ = engine::TweenAnchorPos(top, {0.0f, -s.cupTopComTarPos()}, 0.5f);
  }
  co_await engine::WaitForSeconds(0.5f);
  if (!alive.lock()) co_return;
  if (top) top->SetAnchoredPosition({0.0f, -s.cupTopGap()});
  if (itemCtrl) itemCtrl->haveComAnimOver = true;
  auto cap = capImage();
  auto* capRect = cap ? dynamic_cast<engine::RectTransform*>(&cap->transform()) : nullptr;
  if (capRect) {
    SetActive(&cap->gameObject(), true);
    // The cap starts above its resting place by CupCapInitUpOff and drops to capTargetPos, where
    // ShowComState puts it directly.
    capRect->SetAnchoredPosition(capTargetPos + engine::Vector2{0.0f, s.CupCapInitUpOff()});
  }
  auto& screens = BoardScreenServices().Get();
  // When GuideLoadLving() holds and GuideIsAniming() does not, haveComAnimOver goes back to false
  // and the completion sound is skipped; the cap still drops.
  if (screens.GuideLoadLving() && !screens.GuideIsAniming()) {
    if (itemCtrl) itemCtrl->haveComAnimOver = false;
  } else {
    BoardSound::Play(BoardSound::comOneCupSound);
  }
  if (capRect) comTween_ = engine::TweenAnchorPos(capRect, capTargetPos, 0.25f);
  co_await engine::WaitForSeconds(0.25f);
  if (!alive.lock()) co_return;
  // The effect opens once the drop's time has passed. Its id is kept so that ShowCap(false) can
  // close it.
  if (capEffectId < 0 && cap)
    capEffectId = EffectCtrl::Instance().ShowEffect(kCapEffect, {0, 0, 0}, &cap->gameObject(), -1, -1);
  co_await engine::WaitForSeconds(0.6f);
  if (!alive.lock()) co_return;
  AfterCapEffect();
}

}  // namespace Tolvane
