/*
 * Draws one tube on a pooled layout object and turns pointer events into calls on the tube's
 * controller. The constructor binds the layout's named parts, SetData creates the controller and
 * fits the tube to the skin, and Recycle gives the object back. A completed tube passes through
 * PlayComAnim, OnCapAnimOver and AfterCapEffect in that order. The lift, the lowering, the cap
 * drop and the endless fade share moveTween_, so starting one ends the one before. Callbacks that
 * may come late hold a weak pointer to alive_ and leave the view alone once it has expired.
 */
#include "game/board/views/CupItem.h"

#include <algorithm>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Material.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/core/RectTransform.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/foundation/services/AdServices.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/views/BoardFind.h"
#include "game/board/views/BoardSound.h"
#include "game/board/views/CupItemPointer.h"
#include "game/board/water/ShinmingLook.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/data/GlobalData.h"

namespace Tolvane {
namespace {

// The skins' frame pictures open 14 of their 640 units below the top.
constexpr float kGlassMouthDepth = 14.0f / 640.0f;

CupSizeAdpatSystem& Size() { return *CupCtrl::Instance().cupSizeAdpatSystem; }
engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}
engine::RectTransform* RectOf(engine::GameObject* g) {
  return g ? dynamic_cast<engine::RectTransform*>(&g->transform()) : nullptr;
}
void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
// Layout objects come back from a pool, so a component added in an earlier use is taken again
// instead of being added twice.
template <class T>
T* GetOrAdd(engine::GameObject* g) {
  if (!g) return nullptr;
  if (T* t = g->GetComponent<T>()) return t;
  return g->AddComponent<T>();
}
void SetAlpha(engine::Graphic* g, float a) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}

// Both parameters are taken by value because the coroutine outlives the call: they are kept in its
// frame, where a reference could dangle after the first wait.
engine::Routine AfterSeconds(float seconds, std::function<void()> fn) {
  co_await engine::WaitForSeconds(seconds);
  fn();
}

}  // namespace

void CupItemPointer::OnPointerClick(engine::PointerEventData&) {
  if (view) view->OnItemClick();
}
void CupItemPointer::OnPointerDown(engine::PointerEventData&) {
  if (view) view->OnPressDown();
}
void CupItemPointer::OnPointerUp(engine::PointerEventData&) {
  if (view) view->OnPressUp();
}
void CupItemPointer::OnPointerEnter(engine::PointerEventData&) {
  if (view) view->OnCupEnter();
}
void CupItemPointer::OnPointerExit(engine::PointerEventData&) {
  if (view) view->OnCupExit();
}

// Binds the parts by name and accepts a layout that lacks some of them, which is why later methods
// test each part before use. A null object leaves the view unbound.
CupItem::CupItem(engine::GameObject* go) : go_(go) {
  if (!go) return;
  auto* root = &go->transform();
  rect_ = dynamic_cast<engine::RectTransform*>(root);
  if (auto* t = FindDeep(root, "objCup")) objCup_ = dynamic_cast<engine::RectTransform*>(t);
  if (auto* t = FindDeep(root, "waters")) waters_ = dynamic_cast<engine::RectTransform*>(t);
  if (auto* t = FindDeep(root, "downRect")) downRect_ = dynamic_cast<engine::RectTransform*>(t);
  imgReceiWave_ = FindDeepComponent<engine::Image>(root, "imgReceiWave");
  imgPushWave_ = FindDeepComponent<engine::Image>(root, "imgPushWave");
  imgMidLine_ = FindDeepComponent<engine::Image>(root, "imgMidLine");
  imgCap_ = FindDeepComponent<engine::Image>(root, "imgCap");
  imgInside_ = FindDeepComponent<engine::Image>(root, "imgInside");
  imgFrame_ = FindDeepComponent<engine::Image>(root, "imgFrame");
  imgDiamond_ = FindDeepComponent<engine::Image>(root, "imgDiamond");
  imgMidLineShinming_ = FindDeepComponent<engine::RawImage>(root, "imgMidLineShinming");
  // InitShinmingMaterial: only while mystery colours are switched on.
  if (CupCtrl::Switches().isOpenShinmingLevel)
    midLineShinmingMat_ = ShinmingLook::CreateMaterial(imgMidLineShinming_.Get());
  // The object may have served another view before. Setting view here redirects its pointer events
  // to this one.
  auto* pointer = GetOrAdd<CupItemPointer>(go);
  pointer->view = this;
  if (objCup_) pushAudio_ = objCup_->gameObject().GetComponent<engine::AudioSource>();
  if (auto* a = pushAudio_.Get()) {
    a->Stop();
    a->SetVolume(GameFramework::GlobalData::SoundGameVolume());
    // The layout carries the source; the pour sound's clip comes from the audio table.
    if (!a->clip()) {
      // The callback captures the audio source, not this view, so a clip that arrives after the
      // view is gone does not touch the view.
      BoardSound::LoadPushClip([source = pushAudio_](engine::AudioClip* clip) {
        if (auto* s = source.Get(); s && clip) s->SetClip(clip);
      });
    }
  }
}

CupItem::~CupItem() {
  *alive_ = false;
  // The tweens and the timer call back into this view, so they are ended before its members go
  // away.
  moveTween_.Kill();
  diamondTween_.Kill();
  shakeTween_.Kill();
  bubbleTween_.Kill();
  capTimer_.Stop();
  // The object can outlive this view and may already belong to another one. The link is cleared
  // only if it still points here, otherwise the new owner would lose its input.
  if (auto* go = go_.Get())
    if (auto* p = go->GetComponent<CupItemPointer>(); p && p->view == this) p->view = nullptr;
}

engine::GameObject* CupItem::Obj(const std::string& name) const {
  auto* t = go_ ? FindDeep(&go_->transform(), name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

engine::RectTransform* CupItem::Child(const std::string& name) const { return RectOf(Obj(name)); }

// Brings a fresh or reused object to a neutral state: audio stopped, click lock open, timer
// stopped, effects new, waves and middle line hidden. It runs before SetData creates the
// controller, so nothing here may depend on the new one.
void CupItem::InitItem() {
  StopPushAudio();
  SetWaterAudioVol(GameFramework::GlobalData::SoundGameVolume());
  isClickCup = false;
  capTimer_.Stop();
  comEffect_ = NormalEffect();
  showEffect_ = NormalEffect(1012);
  auto* go = go_.Get();
  if (!go) return;
  canvasGroup_ = go->GetComponent<engine::CanvasGroup>();
  // The completion effect's canvas is looked up by position, as the cap's first child. Another
  // child placed before it in the layout would break this.
  if (auto* cap = imgCap_.Get(); cap && cap->transform().childCount() > 0)
    objComEffCanvas_ = cap->transform().GetChild(0)->gameObject().GetComponent<engine::Canvas>();
  GetOrAdd<engine::GraphicRaycaster>(go);
  canvas_ = GetOrAdd<engine::Canvas>(go);
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingLayerName("UIWindow");
  canvas_->SetSortingOrder(originSortingOrder);
  if (auto* line = imgMidLine_.Get()) {
    imgMidCanves_ = GetOrAdd<engine::Canvas>(&line->gameObject());
    imgMidCanves_->SetOverrideSorting(true);
    imgMidCanves_->SetSortingLayerName("UIWindow");
  }
  SetReceiveParShow(false, engine::Color::white());
  SetPushWaterPar(false, engine::Color::white(), {}, {});
  SetMidLineShow(false);
}

// The caller owns the returned controller, while the view keeps only a raw pointer to it. The
// caller must therefore keep the controller alive as long as the view uses it, up to Recycle,
// which clears the pointer.
std::unique_ptr<CupItemCtrl> CupItem::SetData(const CupItemData& data) {
  if (auto* go = go_.Get()) go->SetName("CupItem" + std::to_string(data.index));
  InitItem();
  if (auto* inside = imgInside_.Get()) SetActive(&inside->gameObject(), false);
  CupItemData d = data;
  // The row's height goes into a copy of the data, so the caller's record stays as it was.
  if (auto* row = RectOf(rect_ ? rect_->parent() : nullptr)) d.parentRectY = row->anchoredPosition().y;
  auto ctrl = std::make_unique<CupItemCtrl>(this, d);
  // Set before the skin calls below, because SetCupSize asks the controller whether the cap sits
  // on the tube and whether the reward mark shows.
  itemCtrl = ctrl.get();
  RefreshCupSkin();
  RefreshBgSkin();
  SetTapSwift(false, false);
  if (!itemCtrl->isInitComState) ShowCap(false);
  SetActive(Obj("objFlag"), false);
  if (d.isNeedInitShowEff) PlayShowEff();
  return ctrl;
}

// Builds the tube as usual, then strips the raycaster and both canvases that InitItem has just
// found or added, so this tube has no raycaster and no sorting of its own. The raycaster goes
// first because it works on the canvas.
std::unique_ptr<CupItemCtrl> CupItem::SetData(const CupItemData& data, const std::string&) {
  auto ctrl = SetData(data);
  auto* go = go_.Get();
  if (!go) return ctrl;
  go->SetName("CupAnimItem" + std::to_string(data.index));
  if (auto* r = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
  if (auto* c = imgMidCanves_.Get()) engine::Object::DestroyImmediate(c);
  if (auto* c = canvas_.Get()) engine::Object::DestroyImmediate(c);
  return ctrl;
}

// The pictures load through callbacks and may arrive in any order, while the sizes are worked out
// at once. The tube thus has its new measures even before its new pictures.
void CupItem::RefreshCupSkin() {
  auto& skins = SkinServices().Get();
  std::weak_ptr<bool> alive = alive_;
  skins.SetCurCupFrameSprite([this, alive](engine::Sprite* s) {
    if (alive.lock()) SetFrameSprite(s);
  });
  skins.SetCurCupInsideSprite([this, alive](engine::Sprite* s) {
    if (alive.lock()) SetInsideSprite(s);
  });
  const std::string cap = skins.GetCurCapName();
  if (!cap.empty())
    BoardUiServices()->LoadAtlasSprite("MainFunUI", cap, [this, alive](engine::Sprite* s) {
      if (!alive.lock() || !s) return;
      if (auto* img = imgCap_.Get()) img->SetSprite(s);
    });
  // The order matters: the shared measures take the new skin, are then recomputed for the current
  // tube height, and only then are applied to this tube's parts.
  Size().RefreshCupSkin();
  Size().SetCurCupSizeVByCupH(Size().CupH());
  SetCupSize();
}

// The frame is loaded again: a dark background wears the dark glass.
void CupItem::RefreshBgSkin() {
  auto& skins = SkinServices().Get();
  SetAlpha(imgInside_.Get(), skins.GetCupInsideAph());
  std::weak_ptr<bool> alive = alive_;
  skins.SetCurCupFrameSprite([this, alive](engine::Sprite* s) {
    if (alive.lock()) SetFrameSprite(s);
  });
}

// The inside shows only when both it and the frame have their pictures. If the inside arrives
// first while the frame is still disabled, SetInsideSprite keeps it hidden and this method reveals
// it later. A failed load keeps the old picture.
void CupItem::SetFrameSprite(engine::Sprite* s) {
  auto* img = imgFrame_.Get();
  if (!s || !img) return;
  img->SetSprite(s);
  img->SetEnabled(true);
  if (auto* inside = imgInside_.Get()) SetActive(&inside->gameObject(), inside->enabled() && img->enabled() && inside->sprite());
}

void CupItem::SetInsideSprite(engine::Sprite* s) {
  auto* img = imgInside_.Get();
  if (!s || !img) return;
  img->SetSprite(s);
  img->SetEnabled(true);
  auto* frame = imgFrame_.Get();
  SetActive(&img->gameObject(), frame && frame->enabled());
}

// Applies the shared measures to every part of the tube. It also hides both waves and restarts the
// reward mark, so calling it during a pour interrupts what is shown.
void CupItem::SetCupSize() {
  auto& s = Size();
  const float W = s.CupW(), H = s.CupH();
  const float frame = s.cupFrameWcupW_value.CurValue01;
  const float down = s.cupDownGapWcupH_value.CurValue01;
  if (auto* r = downRect_.Get()) r->SetSizeDelta({r->sizeDelta().x, down});  // its sides follow below
  if (auto* r = rect_.Get()) r->SetSizeDelta({W, H});
  if (auto* r = objCup_.Get()) r->SetSizeDelta({W, H});
  // The glass stands inside the tube's side gaps.
  const float side = s.cupHorMinGapWcupW_value.CurValue01;
  for (engine::RectTransform* r : {RectOf(imgFrame_.Get()), RectOf(imgInside_.Get()), downRect_.Get()})
    if (r) {
      // Only the horizontal offsets change. The vertical ones are written back as read, so the
      // bottom strip keeps the height it was given above.
      r->SetOffsetMin({side, r->offsetMin().y});
      r->SetOffsetMax({-side, r->offsetMax().y});
    }
  // The water is clipped in the middle of the glass walls, under the frame's
  // stroke, above the bottom gap, which the glass does not reach, and below
  // the glass mouth: a tilted layer is wider than the glass and would show
  // there, and past the rim of a tube tilted beyond level.
  maskBottom_ = down;
  // With a side gap of 6, a frame stroke of 10 and a height of 640, the mask starts 11 in from
  // each side and ends 14 below the top.
  if (auto* r = Child("waterMask")) {
    r->SetOffsetMin({side + 0.5f * frame, maskBottom_});
    r->SetOffsetMax({-side - 0.5f * frame, -kGlassMouthDepth * H});
  }
  // Measured from the tube's bottom, while the water's parent begins at maskBottom_. With a bottom
  // gap of 20 and a stroke of 10 this is 29, and the water rectangle gets the remaining 9.
  const float watersH = down + 0.9f * frame;
  // The layers stand where they did when the mask reached the tube's bottom.
  if (auto* r = waters_.Get()) r->SetSizeDelta({W, watersH - maskBottom_});
  if (auto* r = RectOf(imgReceiWave_.Get())) {
    r->SetSizeDelta({s.CurCupWRemoveMinGap(), s.cupWaterWaveHcupH_value.CurValue01});
    r->SetAnchoredPosition({0, 0});
    SetActive(&r->gameObject(), false);
  }
  if (auto* r = RectOf(imgPushWave_.Get())) {
    SetActive(&r->gameObject(), false);
    r->SetSizeDelta({s.CurPushWaveW(), r->sizeDelta().y});
  }
  if (auto* r = RectOf(imgMidLine_.Get()))
    r->SetSizeDelta({s.cupMidLineWcupW_value.CurValue01, H - down - 0.5f * frame});
  if (!BoardLevelServices()->LipstickIsInModelState()) {
    if (auto* tap = Child("objTap")) {
      tap->SetSizeDelta({s.cupTapWH_value.CurValue01, s.cupTapWH_value.CurValue02});
      tap->SetAnchoredPosition({0, s.cupTapBottonGcupH_value.CurValue01 + s.cupTapWH_value.CurValue02 / 2.0f});
      for (const char* n : {"imgSwiftOn", "imgSwiftOff"})
        if (auto* sw = Child(n)) {
          sw->SetSizeDelta({s.cupTapSwiftWH_value.CurValue01, s.cupTapSwiftWH_value.CurValue02});
          sw->SetAnchoredPosition({0, s.cupTapSwiftPosYtapH_value.CurValue01});
        }
    }
  }
  if (auto* cap = RectOf(imgCap_.Get())) {
    cap->SetSizeDelta({s.cupCapWH_value.CurValue01, s.cupCapWH_value.CurValue02});
    capTargetPos = {0.0f, s.cupCapTopHcapH_value.CurValue01 - s.cupCapTopCupGcupH_value.CurValue01};
    // A filled tube of one colour has its cap on. Any other tube has it waiting above by the same
    // offset from which PlayComAnim lets it drop.
    const bool full = itemCtrl && itemCtrl->cupItemData.isFillCom && itemCtrl->CheckIsPure();
    cap->SetAnchoredPosition(full ? capTargetPos : capTargetPos + engine::Vector2{0.0f, s.CupCapInitUpOff()});
  }
  if (auto* c = objComEffCanvas_.Get()) {
    const float k = s.cupWaterWavePar02ScupW_value.CurValue01;
    c->transform().SetLocalScale({k, k, k});
  }
  s.SetDiamondSize();
  if (auto* d = Child("objDiamond")) {
    d->SetSizeDelta({s.diamondWH.CurValue01, s.diamondWH.CurValue02});
    // The mark's centre lies half its size above the water base, so its lower edge touches that
    // base. With watersH 29 and a mark of 40 the centre is at 49.
    diamondBaseY = watersH + s.diamondWH.CurValue01 / 2.0f;
    d->SetAnchoredPosition({0.0f, diamondBaseY});
  }
  // Comes last because it places the mark at diamondBaseY and starts the bobbing from there.
  SetDiamondShow(itemCtrl && itemCtrl->isHaveRewardCup);
}

// Undoes the view before the object returns to the pool. The effects go back first, so ResetCup
// finds no bubble and starts no new fade.
void CupItem::Recycle() {
  diamondTween_.Kill();
  bubbleTween_.Kill();
  ReturnWave();
  ReturnBubble();
  ResetCup();
  onClick = nullptr;
  onClickDown = nullptr;
  onClickUp = nullptr;
  if (auto* go = go_.Get()) {
    // Unlinked before UnSpawn, so that the pooled object cannot send events to a view that has
    // given it up.
    if (auto* p = go->GetComponent<CupItemPointer>(); p && p->view == this) p->view = nullptr;
    BoardLevelServices()->UnSpawn(go);
  }
  // Cleared last, because the reset above still consults the controller.
  itemCtrl = nullptr;
}

// Ignores clicks until the level has loaded, and also clicks that arrive while an earlier one is
// still being handled.
void CupItem::OnItemClick() {
  if (!BoardLevelServices()->LevelLoadCom() || isClickCup || !itemCtrl) return;
  isClickCup = true;
  std::weak_ptr<bool> alive = alive_;
  // The callback is copied out first, so it can replace OnClick or even destroy the controller
  // while it runs.
  if (auto click = itemCtrl->OnClick) click();
  // The click may have destroyed this view, so the lock is opened only if the view still exists.
  if (alive.lock()) isClickCup = false;
}

void CupItem::OnPressDown() {
  if (!itemCtrl) return;
  if (auto f = itemCtrl->OnClickDown) f();
}

void CupItem::OnPressUp() {
  if (!itemCtrl) return;
  if (auto f = itemCtrl->OnClickUp) f();
}

void CupItem::OnCupEnter() {
  if (CupCtrl::Switches().isOpenDragPush && itemCtrl) CupCtrl::Instance().itemControl->CurEnterCupItem = itemCtrl;
}

// The next tube's enter event may come before this tube's exit. Clearing only its own entry keeps
// this tube from wiping the one the pointer has just reached.
void CupItem::OnCupExit() {
  if (!CupCtrl::Switches().isOpenDragPush) return;
  auto& items = *CupCtrl::Instance().itemControl;
  if (items.CurEnterCupItem == itemCtrl) items.CurEnterCupItem = nullptr;
}

void CupItem::KillMoveTween() { moveTween_.Kill(); }

// Raises the tube to its lifted height and back to its resting x. Without a controller or
// rectangle there is no tween, and onComplete is not called.
void CupItem::CupUp(std::function<void()> onComplete) {
  auto& board = CupCtrl::Instance();
  // Shared by the whole board: SetCupPivot subtracts this height to find where a lifted tube would
  // rest.
  board.itemControl->curCupUpH = Size().CupUpH();
  moveTween_.Kill();
  if (!itemCtrl || !rect_) return;
  const engine::Vector2 up = itemCtrl->CurUpPos();
  moveTween_ = engine::TweenAnchorPos(rect_.Get(), {itemCtrl->initPos().x, up.y}, itemCtrl->cupUpT())
                   .SetEase(board.settings().CupUpEaseType)
                   .OnComplete(std::move(onComplete));
}

void CupItem::CupDown(std::function<void()> onComplete) {
  moveTween_.Kill();
  if (!itemCtrl || !rect_) return;
  moveTween_ = engine::TweenAnchorPos(rect_.Get(), itemCtrl->initPos(), itemCtrl->cupDownT())
                   .SetEase(CupCtrl::Instance().settings().CupDownEaseType)
                   .OnComplete(std::move(onComplete));
}

// Moves the tube only while its state counts as being in the initial position, so a new layout
// does not pull away a tube that is lifted or pouring. A view without a controller has no such
// check.
void CupItem::SetInitPos(engine::Vector2 pos, bool immediate) {
  if (itemCtrl && (!itemCtrl->cupStateCtrl || !itemCtrl->cupStateCtrl->CurCupIsInitPos())) return;
  if (!immediate || !rect_) return;
  rect_->SetAnchoredPosition(pos);
  if (itemCtrl) itemCtrl->SetCupLocalEulerAng({0, 0, 0});
  else rect_->SetLocalEulerAngles({0, 0, 0});
  SetSetDiamondRot();
}

// Changes the point the tube turns about without making it jump. Moving the pivot alone would
// shift the picture, so the position moves by the same distance: from x 0.5 to 1 on a tube 100
// wide, that is 50 to the right.
void CupItem::SetCupPivot(engine::Vector2 pivot) {
  auto* r = rect_.Get();
  if (!r) return;
  const engine::Vector2 old = r->pivot();
  r->SetPivot(pivot);
  pivotOffset = {(pivot.x - old.x) * Size().CupW(), (pivot.y - old.y) * Size().CupH()};
  r->SetAnchoredPosition(r->anchoredPosition() + pivotOffset);
  // The reset position is the new position less the lift height, which is the resting place
  // expressed for the new pivot.
  if (itemCtrl)
    itemCtrl->cupRotResetPos = r->anchoredPosition() - engine::Vector2{0.0f, CupCtrl::Instance().itemControl->curCupUpH};
}

// Uses the offset of the latest SetCupPivot call, so it must follow the pivot change it belongs
// to.
void CupItem::ResetCupPivotPos() {
  if (itemCtrl) itemCtrl->cupRotResetPos = itemCtrl->initPos() + pivotOffset;
}

void CupItem::RestAinimaPos() {
  shakeTween_.Kill();
  if (auto* c = objCup_.Get()) {
    c->SetAnchoredPosition({0, 0});
    c->SetLocalEulerAngles({0, 0, 0});
  }
  SetSetDiamondRot();
}

// Turns the mark against the tube so that it keeps its angle on screen. With a base angle of 0 and
// the tube at 30 degrees, the mark gets -30.
void CupItem::SetSetDiamondRot() {
  auto* d = Child("objDiamond");
  if (!d || !itemCtrl) return;
  d->SetLocalEulerAngles({0, 0, diamondBaseRot - itemCtrl->CupSignedZ()});
}

// An order of -1 asks for a place above the tubes raised so far, while any other value is used as
// given. The water follows one step above the tube's canvas.
void CupItem::AddSortingOrder(int order) {
  auto& board = CupCtrl::Instance();
  if (auto* c = canvas_.Get()) {
    c->SetOverrideSorting(true);
    if (order == -1) {
      board.cupMaxSort += 3;
      // Steps of three leave room for the layers of one tube. With a board maximum of 6 and this
      // canvas at 2, the candidates are 9 and 5, so the tube takes 9 and its water 10.
      board.cupMaxSort = std::max(board.cupMaxSort, c->sortingOrder() + 3);
      order = board.cupMaxSort;
    }
    c->SetSortingOrder(order);
    if (itemCtrl) itemCtrl->waterItemCtrl->SetTexColorIDCanvas(order + 1, c->sortingLayerName());
  }
  if (auto* e = objComEffCanvas_.Get()) e->SetSortingOrder(board.cupMaxSort + 1);
}

// Pass resetMax only when no other tube is still raised, since it restarts the count shared by the
// whole board.
void CupItem::ResetSortingOrder(bool resetMax) {
  if (auto* c = canvas_.Get()) {
    c->SetSortingOrder(originSortingOrder);
    if (itemCtrl) itemCtrl->waterItemCtrl->SetTexColorIDCanvas(originSortingOrder + 1, c->sortingLayerName());
  }
  if (resetMax) CupCtrl::Instance().cupMaxSort = 0;
}

void CupItem::SetMidLineSortOrder(int order) {
  if (auto* c = imgMidCanves_.Get()) c->SetSortingOrder(order);
}

// Hides the line by making it transparent, not by deactivating it. When shown, it takes the place
// for the current pour direction and the colour about to be poured.
void CupItem::SetMidLineShow(bool show) {
  auto* line = imgMidLine_.Get();
  if (!line) return;
  if (show && itemCtrl) {
    SizeVec2 amin, amax, pos;
    Size().SetMidLinePivot(itemCtrl->cupItemData.curPushDir, amin, amax, pos);
    if (auto* r = RectOf(line)) {
      r->SetAnchors({amin.x, amin.y}, {amax.x, amax.y});
      r->SetAnchoredPosition({pos.x, pos.y});
    }
    const int id = itemCtrl->pushWaterStrategy ? itemCtrl->pushWaterStrategy->ParePushColorID() : 0;
    // Writes the whole colour including its alpha, so the alpha for shown or hidden must be set
    // after it, at the end.
    line->SetColor(ConfigHelper::Instance().NameToColor(id));
    RefreshMidLineShinming(id);
    SetMidLineRot();
  } else if (!show) {
    SetMidLineShinming(0, false);
  }
  SetAlpha(line, show ? 1.0f : 0.0f);
}

// The shimmer belongs to normal levels only. In other modes the line is switched back to its plain
// look, even if the colour would match.
void CupItem::RefreshMidLineShinming(int colorId) {
  auto& level = BoardLevelServices().Get();
  bool on = false;
  if (level.CurModel() == LevelModelType::NormalModel) {
    const auto ids = level.CurShinmingColorIds();
    on = std::find(ids.begin(), ids.end(), colorId) != ids.end();
  }
  SetMidLineShinming(colorId, on);
}

// Showing needs the feature switch, because the constructor creates the material only with it.
// Hiding passes through regardless, so a shimmer can still be turned off.
void CupItem::SetMidLineShinming(int colorId, bool show) {
  auto* shimmer = imgMidLineShinming_.Get();
  if (!shimmer) return;
  if (show && !CupCtrl::Switches().isOpenShinmingLevel) return;
  ShinmingLook::Switch(&shimmer->gameObject(), shimmer, midLineShinmingMat_.get(), colorId, show);
}

void CupItem::SetCapPos(engine::Vector2 pos) {
  if (auto* cap = RectOf(imgCap_.Get())) cap->SetAnchoredPosition(pos);
}

// Sets the world rotation, not the local one, so the line stays upright while the tube tilts.
void CupItem::SetMidLineRot() {
  if (auto* line = imgMidLine_.Get()) line->transform().SetRotation(engine::Quaternion::identity());
}

void CupItem::SetPushWaterPar(bool show, engine::Color colour, engine::Vector2 position, engine::Vector3 angles) {
  auto* wave = imgPushWave_.Get();
  if (!wave) return;
  wave->SetColor(colour);
  if (auto* r = RectOf(wave)) {
    r->SetLocalEulerAngles(angles);
    // The point is in the layers' frame (the top centre of "waters"); the wave
    // stands beside "waters" under the glass mask.
    engine::Vector2 origin{0.0f, 0.0f};
    // Converts from the top centre of the water rectangle to the wave's parent. With the rectangle
    // at y 10 and 40 high, a point at y -5 lands at 45. Under different parents the position is
    // used unconverted.
    if (auto* w = waters_.Get(); w && w->parent() == r->parent())
      origin = w->anchoredPosition() + engine::Vector2{0.0f, w->sizeDelta().y};
    r->SetAnchoredPosition(origin + position);
  }
  SetActive(&wave->gameObject(), show);
}

// When hiding, the bubble first moves from the wave to the tube body, or it would vanish with the
// wave instead of fading. The wave is switched before SetWaterWavePar, because the spawn callbacks
// reject an effect whose wave is inactive.
void CupItem::SetReceiveParShow(bool show, engine::Color colour) {
  auto* wave = imgReceiWave_.Get();
  if (!wave) return;
  wave->SetColor(colour);
  if (!show)
    if (auto* b = bubbleEffObj_.Get(); b && objCup_) b->transform().SetParent(objCup_.Get(), false);
  SetActive(&wave->gameObject(), show);
  SetWaterWavePar(show);
}

namespace {
// Every particle system of a pooled effect takes the start colour, and so does
// every image of one that draws its particles as pictures.
void TintEffect(engine::GameObject* go, engine::Color c, float alpha) {
  if (!go) return;
  c.a = alpha;
  for (auto* system : go->GetComponentsInChildren<engine::ParticleSystem>(true)) system->SetStartColor(c);
  for (auto* img : go->GetComponentsInChildren<engine::Image>(true)) img->SetColor(c);
}
void PlaceUnder(engine::GameObject* go, engine::RectTransform* wave, float scale) {
  go->transform().SetParent(wave, false);
  if (auto* r = RectOf(go)) r->SetAnchoredPosition({0.0f, wave->sizeDelta().y * 0.5f});
  go->transform().SetLocalEulerAngles({0, 0, 0});
  go->transform().SetLocalScale({scale, scale, scale});
}
}  // namespace

// Showing requests the effects that are not there yet. Hiding returns the wave effect at once but
// lets the bubble fade, unless the tube is complete, in which case the bubble goes back
// immediately.
void CupItem::SetWaterWavePar(bool show) {
  waveWanted_ = show;
  if (show) {
    std::weak_ptr<bool> alive = alive_;
      if (!waterWaveParObj_)
      BoardLevelServices()->Spawn(SkinServices()->GetReceiveWaveEffABPath(), [this, alive](engine::GameObject* go) {
        // If the view has gone in the meantime, the effect goes straight back to the pool, since
        // nobody else would return it.
        if (alive.lock()) OnWaveEffSpawned(go);
        else if (go) BoardLevelServices()->UnSpawn(go);
      });
    if (CupCtrl::Switches().isAddBubbyEff) {
      // A fade left from the previous pour would end by returning the bubble, so it is stopped
      // before the bubble is used again.
      bubbleTween_.Kill();
      if (!bubbleEffObj_) {
        bubbleWanted_ = true;
        BoardLevelServices()->Spawn("effect/ui/qyx_effect_bubble_white", [this, alive](engine::GameObject* go) {
          if (alive.lock()) OnBubbleEffSpawned(go);
          else if (go) BoardLevelServices()->UnSpawn(go);
        });
      } else if (auto* wave = RectOf(imgReceiWave_.Get())) {
        SetBubbleAlpha(1.0f);
        bubbleEffObj_->transform().SetParent(wave, false);
      }
    }
    return;
  }
  ReturnWave();
  if (!bubbleEffObj_) return;
  if (itemCtrl && itemCtrl->IsCom()) {
    ReturnBubble();
    return;
  }
  bubbleTween_.Kill();
  SetBubbleAlpha(1.0f);
  std::weak_ptr<bool> alive = alive_;
  // Fades from 1 to 0.8 within one second and then returns the bubble, so it leaves while still
  // largely visible.
  bubbleTween_ = engine::Tweens::To<float>(
                     [this] { return bubbleAlpha_; },
                     [this, alive](const float& a) {
                       if (alive.lock()) SetBubbleAlpha(a);
                     },
                     0.8f, 1.0f)
                     .OnComplete([this, alive] {
                       if (alive.lock()) ReturnBubble();
                     });
}

// The request may have been overtaken while it loaded. The effect is returned if another one has
// already taken the place, if the wave is no longer wanted, or if the wave is hidden.
void CupItem::OnWaveEffSpawned(engine::GameObject* go) {
  if (!go) return;
  if (auto* root = BoardLevelServices()->UIRootRect()) go->transform().SetParent(root, false);
  auto* wave = RectOf(imgReceiWave_.Get());
  if (!go_ || !wave || waterWaveParObj_ || !waveWanted_ || !wave->gameObject().activeSelf()) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  waterWaveParObj_ = go;
  TintEffect(go, imgReceiWave_->color(), 1.0f);
  PlaceUnder(go, wave, Size().cupWaterWaveParScupW_value.CurValue01);
}

// Accepted under the same kind of conditions as the wave effect, but tinted with the particle
// colour that belongs to the wave's colour.
void CupItem::OnBubbleEffSpawned(engine::GameObject* go) {
  if (!go) return;
  if (auto* root = BoardLevelServices()->UIRootRect()) go->transform().SetParent(root, false);
  auto* wave = RectOf(imgReceiWave_.Get());
  if (!go_ || !wave || bubbleEffObj_ || !bubbleWanted_ || !wave->gameObject().activeSelf()) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  bubbleEffObj_ = go;
  bubbleAlpha_ = 1.0f;
  auto& cfg = ConfigHelper::Instance();
  TintEffect(go, cfg.NameToParColor(cfg.ColorToName(imgReceiWave_->color())), 1.0f);
  PlaceUnder(go, wave, Size().cupWaterWavePar02ScupW_value.CurValue01);
}

void CupItem::ReturnWave() {
  if (auto* go = waterWaveParObj_.Get()) BoardLevelServices()->UnSpawn(go);
  waterWaveParObj_ = nullptr;
}

// Clearing bubbleWanted_ also makes a bubble that is still loading go back to the pool when it
// arrives.
void CupItem::ReturnBubble() {
  bubbleTween_.Kill();
  bubbleWanted_ = false;
  if (auto* go = bubbleEffObj_.Get()) BoardLevelServices()->UnSpawn(go);
  bubbleEffObj_ = nullptr;
}

// Once the tube is complete, this stops the fade and leaves the alpha as it is.
void CupItem::SetBubbleAlpha(float a) {
  auto* go = bubbleEffObj_.Get();
  if (!go) return;
  if (itemCtrl && itemCtrl->IsCom()) {
    bubbleTween_.Kill();
    return;
  }
  bubbleAlpha_ = a;
  for (auto* img : go->GetComponentsInChildren<engine::Image>(true)) {
    engine::Color c = img->color();
    c.a = a;
    img->SetColor(c);
  }
}

float CupItem::GetBubbleAlpha() const { return bubbleEffObj_ ? bubbleAlpha_ : 0.0f; }

// The endless refill fades the whole tube to 0, so the alpha is restored before the effect plays.
void CupItem::PlayShowEff() {
  SetCupAph(1.0f);
  showEffect_.CloseEffect();
  auto* inside = imgInside_.Get();
  // Drawn over the tube: the effect takes the order after the tube's canvas.
  showEffect_.PlayEffect(inside ? &inside->gameObject() : go_.Get(), 0, -1);
}

void CupItem::PlayComEffect() {
  comEffect_.CloseEffect();
  auto* canvas = objComEffCanvas_.Get();
  const int id = GetComEffectId();
  comEffect_.PlayEffect(id, canvas ? &canvas->gameObject() : go_.Get());
}

// Puts the wave on the water surface, measured from the mask's bottom and lowered by one unit per
// layer. Ratio 0.5 with 4 layers of 50 and a mask bottom of 10 gives 100 - 4 - 10 = 86.
void CupItem::SetReceiveWavePos(float ratio, int capacity, float layerHeight) {
  if (auto* r = RectOf(imgReceiWave_.Get()))
    r->SetAnchoredPosition({r->anchoredPosition().x,
                            ratio * layerHeight * static_cast<float>(capacity) - static_cast<float>(capacity) - maskBottom_});
}

// Can be called on each step of a pour: a sound already playing is not started again. The source
// is enabled first because StopPushAudio disables it.
void CupItem::PlayPushAudio() {
  auto* a = pushAudio_.Get();
  if (!a || a->isPlaying()) return;
  a->SetEnabled(true);
  a->Play();
}
void CupItem::StopPushAudio() {
  auto* a = pushAudio_.Get();
  if (!a || !a->enabled()) return;
  a->Stop();
  a->SetEnabled(false);
}
void CupItem::PausePushAudio() {
  if (auto* a = pushAudio_.Get(); a && a->isPlaying()) a->Pause();
}
// Acts only on an enabled source, so a sound ended by StopPushAudio is not resumed.
void CupItem::UnPausePushAudio() {
  if (auto* a = pushAudio_.Get(); a && a->enabled()) a->UnPause();
}
void CupItem::CheckAudioIsStop() {
  if (auto* a = pushAudio_.Get(); a && a->isPlaying()) a->Stop();
}
// The setting is the percentage of the speed change that reaches the pitch. A ratio of 1.5 with a
// setting of 50 gives 0.5 * 0.5 + 1 = 1.25, and a ratio of 1 leaves the pitch at 1.
void CupItem::SetPushAudioSp(float ratio) {
  if (auto* a = pushAudio_.Get())
    a->SetPitch((ratio - 1.0f) * (static_cast<float>(CupCtrl::Instance().settings().audioSpAddRatio) / 100.0f) + 1.0f);
}
void CupItem::SetWaterAudioVol(float v) {
  if (auto* a = pushAudio_.Get()) a->SetVolume(v);
}
bool CupItem::PushAudioPlaying() const { return pushAudio_ && pushAudio_->isPlaying(); }

// The two switch pictures exclude each other, while show decides about the tap as a whole. In the
// lipstick mode the tap is not touched.
void CupItem::SetTapSwift(bool on, bool show) {
  if (BoardLevelServices()->LipstickIsInModelState()) return;
  auto* tap = Obj("objTap");
  if (!tap) return;
  SetActive(tap, show);
  SetActive(Obj("imgSwiftOn"), on);
  SetActive(Obj("imgSwiftOff"), !on);
}

// While the guide animates, the flag stays hidden whatever was asked.
void CupItem::ShowFlag(bool show, bool canReceive) {
  if (BoardScreenServices()->GuideIsAniming()) {
    SetActive(Obj("objFlag"), false);
    return;
  }
  SetActive(Obj("imgCan"), canReceive);
  SetActive(Obj("imgNoCan"), !canReceive);
  SetActive(Obj("objFlag"), show);
}

// Stops the bobbing and returns the mark to its base height before anything else. Otherwise a
// restart in mid-swing would leave it off its place.
void CupItem::SetDiamondShow(bool show) {
  SetAlpha(imgDiamond_.Get(), show ? 1.0f : 0.0f);
  SetActive(Obj("diamondLig"), show);
  diamondTween_.Kill();
  auto* d = Child("objDiamond");
  if (!d) return;
  d->SetAnchoredPosition({d->anchoredPosition().x, diamondBaseY});
  if (!show) return;
  // The mark shows what the tube pays: gold coins on a gold-coin level.
  const std::string mark = BoardLevelServices()->CurIsGoldCoinLevel() ? "coin" : "diamond";
  std::weak_ptr<bool> alive = alive_;
  BoardUiServices()->LoadAtlasSprite("PublickIcon", mark, [this, alive](engine::Sprite* sp) {
    if (!alive.lock() || !sp) return;
    if (auto* img = imgDiamond_.Get()) img->SetSprite(sp);
  });
  SetSetDiamondRot();
  // Swings between the base height and the upper point without end, so it runs until diamondTween_
  // is killed.
  diamondTween_ = engine::TweenAnchorPosY(d, diamondBaseY + Size().curDiamondUpValue(), 1.4f)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::Linear);
}

void CupItem::SetCupAph(float alpha) {
  if (auto* g = canvasGroup_.Get()) g->SetAlpha(alpha);
  else moveTween_.Kill();
}

// Hiding the cap also cancels the rest of a completion: its effect, the waiting timer and, outside
// the endless mode, the tube's entry among the completing ones.
void CupItem::ShowCap(bool show) {
  if (auto* cap = imgCap_.Get()) SetActive(&cap->gameObject(), show);
  if (show) return;
  comEffect_.CloseEffect();
  capTimer_.Stop();
  if (itemCtrl && !BoardLevelServices()->EndlessInModelState())
    CupCtrl::Instance().RemoveCoimingCups(itemCtrl->index());
}

bool CupItem::capShown() const { return imgCap_ && imgCap_->gameObject().activeSelf(); }

// Shows the finished tube directly, with the cap at its target and no animation.
void CupItem::ShowComState() {
  if (auto* cap = imgCap_.Get()) {
    SetActive(&cap->gameObject(), true);
    if (auto* r = RectOf(cap)) r->SetAnchoredPosition(capTargetPos);
  }
}

// Returns the visuals to an empty, unmarked tube but keeps the controller, so it can serve a tube
// that stays in play.
void CupItem::ResetCup() {
  moveTween_.Kill();
  capTimer_.Stop();
  showEffect_.CloseEffect();
  comEffect_.CloseEffect();
  SetCupAph(1.0f);
  if (auto* cap = imgCap_.Get()) SetActive(&cap->gameObject(), false);
  // The tap tool may be showing its switches on this tube, so they are left alone while it is in
  // use.
  if (!BoardScreenServices()->TapIsUsing()) SetTapSwift(false, false);
  SetActive(Obj("objFlag"), false);
  SetReceiveParShow(false, engine::Color::white());
  SetPushWaterPar(false, engine::Color::white(), {}, {});
  SetMidLineShow(false);
  SetDiamondShow(false);
}

// Starts the completion: the cap appears above the tube and drops for 0.25 seconds, after which
// OnCapAnimOver takes over. Without a cap the next step follows at once.
void CupItem::PlayComAnim(bool levelCom) {
  if (!itemCtrl) return;
  itemCtrl->haveComAnimOver = true;
  moveTween_.Kill();
  auto* cap = RectOf(imgCap_.Get());
  if (cap) {
    SetActive(&cap->gameObject(), true);
    cap->SetAnchoredPosition(capTargetPos + engine::Vector2{0.0f, Size().CupCapInitUpOff()});
  }
  auto& screens = BoardScreenServices().Get();
  if (!screens.GuideLoadLving() || screens.GuideIsAniming()) {
    BoardSound::Vibrate();
    BoardSound::Play(BoardSound::comOneCupSound);
  } else {
    // While the guide loads its level and is not animating, the completion is silent and
    // haveComAnimOver goes back to false.
    itemCtrl->haveComAnimOver = false;
  }
  const bool preview = itemCtrl->GuideAnswers() && GuideBoard::Instance().isEffectPreview;
  // With a rule other than 0 the effect starts together with the cap's drop. Rule 0 waits until
  // the cap has landed, in OnCapAnimOver.
  if (CupCtrl::Switches().comEffSetRule != 0 && (!screens.GuideIsAniming() || preview)) PlayComEffect();
  std::weak_ptr<bool> alive = alive_;
  auto done = [this, alive] {
    if (alive.lock()) OnCapAnimOver();
  };
  if (!cap) {
    done();
    return;
  }
  moveTween_ = engine::TweenAnchorPos(cap, capTargetPos, 0.25f).OnComplete(done);
}

// A guide tube reports to the guide and stops here, so it records no reward and starts no check of
// the level. For the others the reward is booked before the effect is given its time.
void CupItem::OnCapAnimOver() {
  if (!itemCtrl) return;
  if (itemCtrl->GuideAnswers()) {
    GuideBoard::Instance().PourOver(true);
    return;
  }
  ShowComState();
  auto& hub = BoardLevelServices().Get();
  if ((hub.CurIsDiamondLevel() || hub.CurIsGoldCoinLevel()) && itemCtrl->isHaveRewardCup) {
    itemCtrl->SetDiamond(false);
    if (hub.CurIsDiamondLevel()) hub.RecordAlGetDiamond();
    else hub.RecordAlGetGoldCoin();
  }
  if (CupCtrl::Switches().comEffSetRule == 0) PlayComEffect();
  std::weak_ptr<bool> alive = alive_;
  capTimer_.Stop();
  // Gives the effect 0.6 seconds. Counted from the start of the cap's drop, AfterCapEffect thus
  // runs after about 0.85 seconds.
  capTimer_ = GameFramework::UpdateManager::StartRoutine(AfterSeconds(0.6f, [this, alive] {
    if (alive.lock()) AfterCapEffect();
  }));
  AdServices()->ShowQyxGamingInsertControlInsertAD();
}

// Decides what follows a completed tube: in the endless time mode it fades out and is refilled,
// otherwise the board checks whether the level is complete.
void CupItem::AfterCapEffect() {
  // This runs inside the routine that capTimer_ refers to, so the handle is dropped and not
  // stopped.
  capTimer_ = {};
  if (!itemCtrl) return;
  if (BoardLevelServices()->CurModel() == LevelModelType::EndlessTimeLevel && !BoardScreenServices()->GuideIsAniming()) {
    // The endless refill follows the fade-out.
    moveTween_.Kill();
    std::weak_ptr<bool> alive = alive_;
    auto refill = [this, alive] {
      if (alive.lock() && itemCtrl) itemCtrl->StartRefreshEndlessModelWater();
    };
    // The refill waits for the fade of half a second, so the water is not exchanged while the tube
    // can still be seen. Without a canvas group there is no fade to wait for.
    if (auto* g = canvasGroup_.Get()) moveTween_ = engine::TweenFade(g, 0.0f, 0.5f).OnComplete(refill);
    else refill();
    return;
  }
  // A demo tube's completion is not the level's.
  if (itemCtrl->isGuidItemFlg) return;
  CupCtrl::Instance().StartCheckLvComAfterComCup(itemCtrl->index());
}

// Chooses the effect and also prepares its canvas, so call it right before playing. The canvas
// returns to the centre first, because an earlier effect 1015 may have left it lowered.
int CupItem::GetComEffectId() {
  auto* canvas = RectOf(objComEffCanvas_.Get());
  if (canvas) canvas->SetAnchoredPosition({0, 0});
  // The preview pop-up's tube plays its effect above the pop-up.
  if (itemCtrl && itemCtrl->GuideAnswers() && GuideBoard::Instance().isEffectPreview)
    if (auto* c = objComEffCanvas_.Get()) {
      c->SetSortingLayerName("UIAlert");
      c->SetSortingOrder(100);
    }
  const int rule = CupCtrl::Switches().comEffSetRule;
  int id = 0;
  // Rules 2 and 3 can also yield 1015, so the lowering further down tests the id and not the rule.
  // The default leaves early and keeps the canvas centred.
  switch (rule) {
    case 3: id = SkinServices()->ComEffectSkinResId(); break;
    case 2: id = EffectCtrl::Instance().GetRandomComEffectId(); break;
    case 1: id = 1015; break;
    default: return SkinServices()->GetCupComEffID();
  }
  // That effect rises from the bottom of the tube.
  if (id == 1015 && canvas) canvas->SetAnchoredPosition({0.0f, -Size().CupRealH()});
  return id;
}

// Shakes the tube's body, not its root, so it does not disturb a lift or lowering. The named clip
// swings twice as far as the others, 8 against 4 degrees, and also vibrates.
void CupItem::PlayShake(const std::string& clip) {
  auto* body = objCup_.Get();
  if (!body) return;
  shakeTween_.Kill();
  // A shake that is cut off leaves the body tilted, and the next one would swing around that
  // angle, so it starts from upright.
  body->SetLocalEulerAngles({0, 0, 0});
  const float strength = clip == "qyx_animation_huangdong02" ? 8.0f : 4.0f;
  shakeTween_ = engine::TweenPunchRotation(body, {0.0f, 0.0f, strength}, 0.4f);
  if (clip == "qyx_animation_huangdong02") BoardSound::Vibrate();
}

}  // namespace Tolvane
