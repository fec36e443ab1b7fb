/*
 * Shows one stick and switches it between its open pieces and its finished look. SetData creates
 * the StickItemCtrl, gives ownership to the caller and keeps a raw pointer that Recycle clears. A
 * finish during play goes through PlayComAnim to ShowCap(true), which starts the effect and a
 * delayed level check; ShowComState sets the finished look at once, without either. Cap pieces may
 * arrive later through a spawn callback, and are then kept in caps_ for reuse until Recycle.
 */
#include "game/board/stick/StickItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickPickStrategy.h"
#include "game/board/views/BoardFind.h"
#include "game/board/views/BoardSound.h"

namespace Tolvane {
namespace {

constexpr int kClickSound = 1101;

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }
template <class T>
T* GetOrAdd(engine::GameObject* g) {
  if (!g) return nullptr;
  if (T* t = g->GetComponent<T>()) return t;
  return g->AddComponent<T>();
}
void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
bool GuideAniming() { return BoardScreenServices()->GuideIsAniming(); }

// Waits twice, so 0.4 means the callback runs after about 0.8 s.
engine::Routine TwoTicks(float seconds, std::function<void()> done) {
  co_await engine::WaitForSeconds(seconds);
  co_await engine::WaitForSeconds(seconds);
  done();
}

}  // namespace

// Searches the children by name on each call and gives null when there is none, which the
// SetActive helper accepts.
engine::GameObject* StickItem::Obj(const char* name) const {
  auto* t = FindDeep(&const_cast<StickItem*>(this)->transform(), name);
  return t ? &t->gameObject() : nullptr;
}

engine::RectTransform* StickItem::rect() const { return RectOf(&const_cast<StickItem*>(this)->transform()); }
engine::RectTransform* StickItem::BallParent() const { return objPicks_.Get(); }

void StickItem::Bind() {
  if (bound_) return;
  bound_ = true;
  auto* root = &transform();
  objInitTopPoint_ = RectOf(FindDeep(root, "objInitTopPoint"));
  imgCap_ = RectOf(FindDeep(root, "imgCap"));
  objPicks_ = RectOf(FindDeep(root, "objPicks"));
  if (auto* g = Obj("imgCap")) capGroup_ = GetOrAdd<engine::CanvasGroup>(g);
  if (auto* g = Obj("objPicks")) picksGroup_ = GetOrAdd<engine::CanvasGroup>(g);
  if (auto* g = Obj("objComEff"))
    if (auto* c = GetOrAdd<engine::Canvas>(g)) c->SetSortingLayerName("UIMain");
  canvas_ = GetOrAdd<engine::Canvas>(&gameObject());
  // Its own sorting lets a single stick be lifted above the others through AddSortingOrder.
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingLayerName("UIMain");
  canvas_->SetSortingOrder(originSortingOrder);
  GetOrAdd<engine::GraphicRaycaster>(&gameObject());
}

std::unique_ptr<StickItemCtrl> StickItem::SetData(const CupItemData& data, bool isGuideItem) {
  Bind();
  gameObject().SetName("StickItem" + std::to_string(data.index));
  SetActive(Obj("objFlag"), false);
  auto& stick = CupStickControl::Instance();
  if (auto* p = objPicks_.Get()) p->SetAnchoredPosition({0.0f, stick.oriPickDownGapH});
  if (auto* r = rect()) r->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  CupItemData d = data;
  // The row's height goes into a copy, as the caller's data is const.
  if (auto* row = RectOf(transform().parent())) d.parentRectY = row->anchoredPosition().y;
  auto ctrl = std::make_unique<StickItemCtrl>(this, d, isGuideItem);
  // Must be set before the calls below: ShowCap returns at once without it, and a look left by an
  // earlier use would remain.
  stickCtrl = ctrl.get();
  SetCupSize(true);
  if (canvas_) canvas_->SetSortingLayerName("UIMain");
  ShowCap(false);
  ctrl->CreateBalls();
  // A stick that starts out complete gets its finished look directly, with no fade, sound or level
  // check. The pieces have to exist first, because the look takes its colour from the top one.
  if (ctrl->cupItemData.isFillCom) {
    ctrl->isInitComState = true;
    ctrl->cupItemData.isCom = true;
    ShowComState();
  }
  return ctrl;
}

// The string argument is ignored and merely selects this overload for guide sticks.
std::unique_ptr<StickItemCtrl> StickItem::SetData(const CupItemData& data, const std::string&) {
  auto ctrl = SetData(data, true);
  // The raycaster depends on the canvas, so it goes first. Once the canvas is gone, the sorting
  // calls do nothing and sortingOrder reports the original order.
  if (auto* r = gameObject().GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(r);
  if (auto* c = canvas_.Get()) engine::Object::DestroyImmediate(c);
  SetActive(Obj("imgStick"), false);
  return ctrl;
}

// Does nothing without a CupCtrl, which holds the layout sizes. With keepPieces true the pieces
// are not resized, as in SetData, where none have been created yet.
void StickItem::SetCupSize(bool keepPieces) {
  if (!CupCtrl::HasInstance()) return;
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  auto& stick = CupStickControl::Instance();
  const float W = size.CupW(), H = size.CupH();
  if (auto* r = rect()) r->SetSizeDelta({W, H});
  if (auto* t = objInitTopPoint_.Get()) t->SetAnchoredPosition({0.0f, H + stick.FoodUpH()});
  if (auto* c = imgCap_.Get()) {
    // The cap area leaves the gap free at both ends: H = 400 and a gap of 20 give 360, starting at
    // 20. The lower bound keeps a very short stick from getting a negative height.
    c->SetAnchoredPosition({0.0f, stick.oriPickDownGapH});
    c->SetSizeDelta({W, std::max(0.0f, H - 2.0f * stick.oriPickDownGapH)});
  }
  if (!keepPieces && stickCtrl) stickCtrl->RefreshPickItemSize();
  // The rod is 4 wide on the guide's board and 8 elsewhere; its height is left alone.
  const float rod = BoardScreenServices()->GuideLoadLving() ? 4.0f : 8.0f;
  for (const char* n : {"img", "imgStick"})
    if (auto* g = Obj(n))
      if (auto* r = RectOf(&g->transform())) r->SetSizeDelta({rod, r->sizeDelta().y});
}

engine::Vector2 StickItem::initUpPos() const {
  auto* top = objInitTopPoint_.Get();
  auto* picks = objPicks_.Get();
  if (!top || !picks) return {};
  // The top point as a point of the piece container, where the pieces move.
  const engine::Vector3 l = picks->InverseTransformPoint(top->position());
  return {l.x, l.y};
}

engine::Vector3 StickItem::initUpWorldPos() const {
  auto* top = objInitTopPoint_.Get();
  return top ? top->position() : engine::Vector3{};
}

// The same top point in screen form, as MoveData takes it when isScreenPos is set. Without a top
// point the result is zero.
engine::Vector2 StickItem::initUpScreenPos() const {
  auto* top = objInitTopPoint_.Get();
  if (!top) return {};
  return engine::RectTransformUtility::WorldToScreenPoint(top->position());
}

void StickItem::SetInitPos(float x, float y) {
  if (auto* r = rect()) r->SetAnchoredPosition({x, y});
}

// The two alphas add up to 1: caps at 0.25 leave the pieces at 0.75.
void StickItem::SetFade(float caps) {
  if (auto* g = capGroup_.Get()) g->SetAlpha(caps);
  if (auto* g = picksGroup_.Get()) g->SetAlpha(1.0f - caps);
}

// Without the groups the answers are 0 and 1, the values of an open stick.
float StickItem::capAlpha() const { return capGroup_ ? capGroup_->alpha() : 0.0f; }
float StickItem::picksAlpha() const { return picksGroup_ ? picksGroup_->alpha() : 1.0f; }

// Hidden caps stay in the list for reuse, so the list's size would count too many.
int StickItem::capCount() const {
  int n = 0;
  for (const auto& c : caps_)
    if (c && c->gameObject().activeSelf()) ++n;
  return n;
}

void StickItem::ShowCap(bool show) {
  if (!stickCtrl) return;
  auto& stick = CupStickControl::Instance();
  // A push strategy's colour takes precedence; otherwise the top piece decides, and an empty stick
  // counts as colour 0.
  const int colour = stickCtrl->pushWaterStrategy ? stickCtrl->pushWaterStrategy->GetParePushColorID()
                                                  : (stickCtrl->IsEmptyCup() ? 0 : stickCtrl->m_BallItems.Peek()->ColorId);
  // There are two finished looks. For a live colour the pieces change their own sprites and stay
  // visible; for others, cap pieces fade in while the pieces fade out.
  const bool live = stick.CheckIsChangeLiveRes(colour);
  if (!show) {
    // Both must stop first: a running fade would go on changing the alphas, and a pending timer
    // would still ask for a level check on a stick that is open again.
    capTween_.Kill();
    comTimer_.Stop();
    SetFade(0.0f);
    if (auto* g = picksGroup_.Get()) g->SetAlpha(1.0f);
    SetActive(Obj("objComEff"), false);
    SetActive(Obj("imgCap"), false);
    SetActive(Obj("objPicks"), true);
    if (live) stickCtrl->SetComSprite(false);
    return;
  }
  const float scaleY = stick.comEffScaleVstickH_value.CurValue01;
  for (const char* n : {"objComEff", "objCapEff"})
    if (auto* g = Obj(n)) g->transform().SetLocalScale({1.0f, scaleY, 1.0f});
  stickCtrl->isCheckComing = false;
  if (live) {
    // Caps left from an earlier finish are hidden, because their parent imgCap is switched on just
    // below.
    for (auto& c : caps_)
      if (c) c->gameObject().SetActive(false);
    SetActive(Obj("objComEff"), true);
    SetActive(Obj("imgCap"), true);
    SetActive(Obj("objPicks"), true);
    if (auto* g = picksGroup_.Get()) g->SetAlpha(1.0f);
    stickCtrl->SetComSprite(true);
    // In the guide's animation the method ends before the timer, so no level check follows.
    if (GuideAniming()) return;
  } else {
    SetActive(Obj("objComEff"), true);
    SetActive(Obj("imgCap"), true);
    // A computed count of 0 still shows one cap.
    ShowCapPieces(std::max(1, stick.GetImgCapNum(colour)), colour);
    if (GuideAniming()) {
      SetFade(1.0f);
      return;
    }
    capTween_.Kill();
    SetFade(0.0f);
    engine::Ref<StickItem> self(this);
    if (auto* g = capGroup_.Get()) {
      // Only the cap group is tweened; each update gives the pieces the complement, so halfway
      // both stand at 0.5. The reference is checked in case the view has gone.
      capTween_ = engine::TweenFade(g, 1.0f, 0.4f).SetEase(engine::Ease::Linear).OnUpdate([self] {
        if (auto* s = self.Get(); s && s->capGroup_ && s->picksGroup_) s->picksGroup_->SetAlpha(1.0f - s->capGroup_->alpha());
      });
    }
  }
  // Showing the cap again replaces the pending check, so one finish does not ask twice.
  comTimer_.Stop();
  engine::Ref<StickItem> self(this);
  comTimer_ = GameFramework::UpdateManager::StartRoutine(TwoTicks(0.4f, [self] {
    StickItem* s = self.Get();
    // Asked again after the wait: by then the stick may be recycled, which clears stickCtrl, or
    // the guide may be animating.
    if (!s || !s->stickCtrl || GuideAniming()) return;
    CupCtrl::Instance().StartCheckLvComAfterComCup(s->stickCtrl->index());
  }));
}

void StickItem::ShowComState() {
  if (!stickCtrl) return;
  auto& stick = CupStickControl::Instance();
  const int colour = stickCtrl->IsEmptyCup() ? 0 : stickCtrl->m_BallItems.Peek()->ColorId;
  if (stick.CheckIsChangeLiveRes(colour)) {
    SetActive(Obj("imgCap"), true);
    SetActive(Obj("objPicks"), true);
    if (auto* g = picksGroup_.Get()) g->SetAlpha(1.0f);
    stickCtrl->SetComSprite(true);
    return;
  }
  SetFade(1.0f);
  // Uses the same cap count as ShowCap, with at least one, so both ways end in the same picture.
  ShowCapPieces(std::max(1, stick.GetImgCapNum(colour)), colour);
  SetActive(Obj("imgCap"), true);
}

void StickItem::ShowCapPieces(int k, int colorId) {
  // The loops below use each entry unchecked, so references to destroyed caps have to go first.
  caps_.erase(std::remove_if(caps_.begin(), caps_.end(), [](const engine::Ref<PickComItem>& c) { return !c; }),
              caps_.end());
  for (auto& c : caps_) c->gameObject().SetActive(false);
  int shown = 0;
  // Kept caps are dressed before new ones are spawned: with k = 3 and two in the list, both are
  // reused and one is spawned.
  for (auto& c : caps_) {
    if (shown >= k) break;
    c->SetCapImg(colorId);
    c->SetData(stickCtrl);
    ++shown;
  }
  engine::Ref<StickItem> self(this);
  for (int i = shown; i < k; ++i)
    BoardLevelServices()->Spawn(PickComItem::kPath, [self, colorId](engine::GameObject* go) {
      StickItem* s = self.Get();
      if (!s) {
        // If the view is gone when the cap arrives, nobody would own it, so it is handed back.
        if (go) BoardLevelServices()->UnSpawn(go);
        return;
      }
      s->OnCapDelivered(go, colorId);
    });
  // Lays out the caps already here; each later delivery repeats it.
  LayoutCaps();
}

void StickItem::OnCapDelivered(engine::GameObject* go, int colorId) {
  if (!go) return;
  auto* cap = imgCap_.Get();
  // After Recycle there is no stickCtrl, so a late cap is returned instead of being attached to an
  // unused stick.
  if (!cap || !stickCtrl) {
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  go->transform().SetParent(cap, false);
  // Attaching keeps the local values, so those of an earlier use are cleared here.
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  auto* item = go->GetComponent<PickComItem>();
  // Added on the first use of the object and found again on later ones.
  if (!item) item = go->AddComponent<PickComItem>();
  caps_.emplace_back(item);
  item->SetCapImg(colorId);
  item->SetData(stickCtrl);
  LayoutCaps();
}

void StickItem::LayoutCaps() {
  if (auto* cap = imgCap_.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*cap);
}

void StickItem::PlayComAnim() {
  GameFramework::CLog::Log("PlayComAnim!!!");
  ShowCap(true);
  // Sound and vibration are left out while the guide is animating.
  if (!GuideAniming()) {
    BoardSound::Play(BoardSound::comOneCupSound);
    BoardSound::Vibrate();
  }
}

void StickItem::ShowFlag(bool show, bool can) {
  auto* flag = Obj("objFlag");
  // The guide's animation and the video mode hide the flag whatever was asked for, and leave the
  // two marks as they were.
  if (GuideAniming() || CupCtrl::Switches().isVideoStickModel) {
    SetActive(flag, false);
    return;
  }
  // Exactly one mark is switched on, even when the flag itself stays hidden.
  SetActive(Obj("imgCan"), can);
  SetActive(Obj("imgNoCan"), !can);
  SetActive(flag, show);
}

bool StickItem::flagShown() const {
  auto* f = Obj("objFlag");
  return f && f->activeSelf();
}
// Reads the mark's own switch, so it can be true while the flag is hidden; flagShown tells whether
// the flag is on.
bool StickItem::flagCan() const {
  auto* f = Obj("imgCan");
  return f && f->activeSelf();
}

void StickItem::ResetCup() {
  ShowCap(false);
  ResetSortingOrder();
  GameFramework::CLog::Log("ResetCup!!!");
}

void StickItem::ResetSortingOrder() {
  if (auto* c = canvas_.Get()) c->SetSortingOrder(originSortingOrder);
}

// Raises add up, while one ResetSortingOrder undoes them all: after two calls the order is two
// above the original.
void StickItem::AddSortingOrder() {
  if (auto* c = canvas_.Get()) c->SetSortingOrder(c->sortingOrder() + 1);
}

int StickItem::sortingOrder() const { return canvas_ ? canvas_->sortingOrder() : originSortingOrder; }

void StickItem::Recycle() {
  SetActive(Obj("objFlag"), false);
  SetActive(Obj("objComEff"), false);
  // Repeated here although ResetCup does the same, because ShowCap returns early when no stickCtrl
  // is set.
  capTween_.Kill();
  comTimer_.Stop();
  SetFade(0.0f);
  if (auto* g = picksGroup_.Get()) g->SetAlpha(1.0f);
  for (auto& c : caps_)
    if (auto* p = c.Get()) p->Recycle();
  caps_.clear();
  // Has to run before stickCtrl is cleared, since ShowCap(false) uses it to restore the sprites of
  // a live colour.
  ResetCup();
  stickCtrl = nullptr;
  onClick = nullptr;
  BoardLevelServices()->UnSpawn(&gameObject());
}

void StickItem::OnItemClick() {
  const bool loaded = BoardLevelServices()->LevelLoadCom();
  GameFramework::CLog::Log(std::string("self_Click:") + (loaded ? "True" : "False"));
  // Until the level has loaded, or with no handler set, a click is logged but makes no sound.
  if (!loaded || !onClick) return;
  BoardSound::Play(kClickSound);
  auto click = onClick;  // the state may replace it while it runs
  click();
}

void StickItem::OnPointerClick(engine::PointerEventData&) { OnItemClick(); }

}  // namespace Tolvane
