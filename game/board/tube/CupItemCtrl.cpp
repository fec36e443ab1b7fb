/*
 * Controls one tube: it joins the tube's data, view, water layers, push strategy and state
 * machine. Construction starts loading the waters, and the load callback creates the strategy and
 * the machine, so both are null before that. CheckCupIsCom turns the level record into completion
 * state, and in EndlessTimeLevel it also puts new colours into the record; the refresh routine
 * then shows them and may insert a second tube, while RevocCup takes a tube out again. Work that
 * can outlive the controller holds a weak reference to alive_, and objects that may be on the call
 * stack go to CupCtrl::Retire.
 */
#include "game/board/tube/CupItemCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/core/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/foundation/config/ConfigHelper.h"

namespace Tolvane {
namespace {

LevelDataRecoder& Record() { return *CupCtrl::Instance().levelDataRecoder; }
bool EndlessTime() { return BoardLevelServices()->CurModel() == LevelModelType::EndlessTimeLevel; }

}  // namespace

CupItemCtrl::CupItemCtrl(CupItem* view, CupItemData data) : m_cupItem(view), cupItemData(std::move(data)) {
  // Must exist before InitWaters, which starts the load through it.
  waterItemCtrl = std::make_unique<WaterItemCtrl>(this);
  if (m_cupItem && m_cupItem->rect()) m_cupItem->rect()->SetAnchoredPosition(initPos());
  InitWaters();
}

CupItemCtrl::~CupItemCtrl() {
  *alive_ = false;
  // The refresh routine works on this controller and its waters, so it is stopped before they go.
  if (refreshRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(refreshRoutine_);
  if (cupStateCtrl) cupStateCtrl->Disable();
  waterItemCtrl.reset();
}

void CupItemCtrl::AdoptView(std::unique_ptr<CupItem> view) { ownedView_ = std::move(view); }

void CupItemCtrl::InitWaters() {
  auto& hub = BoardLevelServices().Get();
  auto& screens = BoardScreenServices().Get();
  TubeReadOptions options;
  const bool guideLoading = screens.GuideLoadLving();
  // While the guide is loading, the endless and extended ways of reading the record are both off.
  options.endless = hub.EndlessInModelState() && !guideLoading;
  const bool resumedNormal = hub.CurModel() == LevelModelType::NormalModel && hub.NormalHaveRecord();
  options.extended = !guideLoading && (EndlessTime() || hub.LipstickIsInModelState() || resumedNormal);
  options.colorMix = [](int id) { return BoardLevelServices()->LevelColorMix(id); };
  cupItemData.InitWaterInfo(Record(), options);
  const int n = cupItemData.waterNum;
  // A tube starts as full when its colours fill the capacity, are all equal and are not 0. With a
  // capacity of 4, {3,3,3,3} is full, while {3,3,3,0} and {0,0,0,0} are not.
  bool full = static_cast<int>(cupItemData.waterInfo.size()) == n;
  if (full && n > 0) {
    const int c = cupItemData.waterInfo[0];
    full = c != 0 && std::all_of(cupItemData.waterInfo.begin(), cupItemData.waterInfo.begin() + n,
                                 [c](int v) { return v == c; });
  }
  cupItemData.isFillCom = full;
  // The callback may come after the controller is gone, so it checks this before using it.
  std::weak_ptr<bool> alive = alive_;
  waterItemCtrl->StartLoadWaters(cupItemData.waterInfo, cupItemData.hasMaskInfo ? &cupItemData.maskInfo : nullptr, n,
                                 m_cupItem ? m_cupItem->WatersParent() : nullptr, [this, alive] {
                                   if (alive.lock()) OnWatersLoaded();
                                 });
  if (cupItemData.isFillCom) {
    GameFramework::CLog::Log(std::to_string(n) + ":管子已满！！！");
    // Marks a tube that was complete from the start; CheckCupIsCom then skips the completion
    // animation. SetIsCom(true) leaves the mark alone, SetIsCom(false) clears it.
    isInitComState = true;
    SetIsCom(true);
    if (m_cupItem) m_cupItem->ShowComState();
  }
}

// Runs after the first load and again when ResetCup restores the waters, which is why an earlier
// machine may have to be disabled and retired. A load that belongs to an undo skips the completion
// check.
void CupItemCtrl::OnWatersLoaded() {
  if (!isRev) CheckCupIsCom(false);
  pushWaterStrategy = std::make_unique<NormalPushStrategy>(this);
  if (cupStateCtrl) {
    cupStateCtrl->Disable();
    CupCtrl::Instance().Retire(cupStateCtrl);
  }
  cupStateCtrl = std::make_shared<CupStateCtrl>();
  cupStateCtrl->CreateAndStartCupFsm(this);
  if (BoardScreenServices()->TapIsUsing()) {
    SetTapState(false, true);
    if (waterItemCtrl->waterOpAccessor) waterItemCtrl->waterOpAccessor->GetPareOperateColorID(false);
  }
}

// A demo tube of the guide pop-ups answers the guide's scripted numbers while the demo runs.
bool CupItemCtrl::GuideAnswers() const { return isGuidItemFlg && BoardScreenServices()->GuideIsAniming(); }
int CupItemCtrl::GetCurWaterNum() const {
  if (GuideAnswers()) return GuideBoard::Instance().capacity();
  return Record().GetCurWaterNum(cupItemData.index);
}
// Free layers according to the record, not the drawn water: capacity 4 with 3 recorded gives 1.
int CupItemCtrl::CurCanReceiveNum() const {
  if (GuideAnswers()) return GuideBoard::Instance().layers();
  return cupItemData.waterNum - Record().GetCurWaterNum(cupItemData.index);
}
bool CupItemCtrl::CheckIsPure() const { return Record().CheckIsPure(cupItemData.index); }
// While a guide plays, only its own demo tubes go on updating.
bool CupItemCtrl::isCanUpdate() const { return !BoardScreenServices()->GuideIsAniming() || isGuidItemFlg; }

// The cap follows isFillCom and not the argument, so callers set isFillCom first.
void CupItemCtrl::SetIsCom(bool value) {
  cupItemData.isCom = value;
  if (m_cupItem) m_cupItem->ShowCap(cupItemData.isFillCom);
  if (!value) {
    haveComAnimOver = false;
    isInitComState = false;
  }
}

engine::RectTransform* CupItemCtrl::itemRect() const { return m_cupItem ? m_cupItem->rect() : nullptr; }
engine::RectTransform* CupItemCtrl::parentRect() const {
  auto* r = itemRect();
  return r ? dynamic_cast<engine::RectTransform*>(r->parent()) : nullptr;
}
engine::Vector2 CupItemCtrl::cupAnchoredPosition() const {
  auto* r = itemRect();
  return r ? r->anchoredPosition() : engine::Vector2{};
}
void CupItemCtrl::SetCupAnchoredPosition(engine::Vector2 p) {
  if (auto* r = itemRect()) r->SetAnchoredPosition(p);
}
// The lifted position is the resting one plus the board's current lift height.
engine::Vector2 CupItemCtrl::CurUpPos() const {
  return initPos() + engine::Vector2{0.0f, CupCtrl::Instance().itemControl->curCupUpH};
}
// A higher speed ratio shortens the time: 0.2 at ratio 2 gives 0.1.
float CupItemCtrl::cupUpT() const {
  return CupCtrl::Instance().settings().cupUpT / CupCtrl::Instance().cupCurOperateSpRatio();
}
float CupItemCtrl::cupDownT() const {
  return CupCtrl::Instance().settings().cupDownT / CupCtrl::Instance().cupCurOperateSpRatio();
}
void CupItemCtrl::CupUp(std::function<void()> onComplete) {
  if (m_cupItem) m_cupItem->CupUp(std::move(onComplete));
}
void CupItemCtrl::CupDown(std::function<void()> onComplete) {
  if (m_cupItem) m_cupItem->CupDown(std::move(onComplete));
}
// Puts the tube back at once without an animation, and gives up the selection only if this tube
// holds it.
void CupItemCtrl::CupDown() {
  SetCupAnchoredPosition(initPos());
  auto& items = *CupCtrl::Instance().itemControl;
  if (items.CurSelectCupItem == this) items.CurSelectCupItem = nullptr;
}

void CupItemCtrl::SetInitPos(engine::Vector2 pos, bool immediate) {
  if (!m_cupItem) return;
  cupItemData.initPosX = pos.x;
  cupItemData.initPosY = pos.y;
  m_cupItem->ResetCupPivotPos();
  m_cupItem->SetInitPos(pos, immediate);
  // The row's index and height are copied into the data here, so they are as fresh as the last
  // call.
  if (auto* row = parentRect()) {
    cupItemData.lineIndex = row->GetSiblingIndex();
    cupItemData.parentRectY = row->anchoredPosition().y;
  }
}

void CupItemCtrl::MoveWaters(engine::Vector2 pos) {
  if (m_cupItem && m_cupItem->WatersParent()) m_cupItem->WatersParent()->SetAnchoredPosition(pos);
}
void CupItemCtrl::ResetCupPivotPos() {
  if (m_cupItem) m_cupItem->ResetCupPivotPos();
}

void CupItemCtrl::SetCupLocalEulerAng(engine::Vector3 e) {
  auto* r = itemRect();
  if (!r) return;
  r->SetLocalEulerAngles(e);
  // The water gets the opposite angles: a tube at z 30 has its water at -30, which cancels the
  // tilt.
  waterItemCtrl->SetLocalEulerAng({-e.x, -e.y, -e.z});
  m_cupItem->SetSetDiamondRot();
}

// The tilt about z as a signed angle in (-180, 180].
float CupItemCtrl::CupSignedZ() const {
  auto* r = itemRect();
  if (!r) return 0.0f;
  // fmod keeps the sign, so both ends need a correction: 350 becomes -10, -190 becomes 170, and
  // 180 stays.
  float z = std::fmod(r->localEulerAngles().z, 360.0f);
  if (z > 180.0f) z -= 360.0f;
  if (z <= -180.0f) z += 360.0f;
  return z;
}

// Only d.z counts; x and y are set to 0. Starting from the signed angle, a tube at 350 turned by
// 20 ends at 10.
void CupItemCtrl::CupAddlocalEulerAngles(engine::Vector3 d) {
  SetCupLocalEulerAng({0.0f, 0.0f, CupSignedZ() + d.z});
}

// The size of the tilt from 0 to 180 without its side: 350 and -350 both give 10.
float CupItemCtrl::GetCupLocalEulerAnglesZ() const {
  auto* r = itemRect();
  if (!r) return 0.0f;
  float z = std::fmod(r->localEulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  return z <= 180.0f ? z : 360.0f - z;
}

// Tube and water switch pivots for the same push direction, and ResetPivot restores both together.
void CupItemCtrl::SetCupPivotByPushDir() {
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  const SizeVec2 p = size.GetCurPushCupPivot(cupItemData.curPushDir);
  if (m_cupItem) m_cupItem->SetCupPivot({p.x, p.y});
  waterItemCtrl->SetPivotByPushDir(cupItemData.curPushDir);
}
void CupItemCtrl::SetCupPivot(engine::Vector2 p) {
  if (m_cupItem) m_cupItem->SetCupPivot(p);
}
void CupItemCtrl::ResetPivot() {
  if (m_cupItem) m_cupItem->SetCupPivot(m_cupItem->cupOriginPivot);
  waterItemCtrl->ResetPivot();
}

void CupItemCtrl::AddSortingOrder(int order) {
  if (m_cupItem) m_cupItem->AddSortingOrder(order);
}
void CupItemCtrl::ResetSortingOrder(bool resetMax) {
  if (m_cupItem) m_cupItem->ResetSortingOrder(resetMax);
}
void CupItemCtrl::SetMidLineSortOrder(int order) {
  if (m_cupItem) m_cupItem->SetMidLineSortOrder(order);
}
int CupItemCtrl::cavasOrderSort() const {
  return m_cupItem && m_cupItem->canvas() ? m_cupItem->canvas()->sortingOrder() : 0;
}
std::string CupItemCtrl::cavasOrderLayer() const {
  return m_cupItem && m_cupItem->canvas() ? m_cupItem->canvas()->sortingLayerName() : "UIWindow";
}

void CupItemCtrl::SetMidLineShow(bool show) {
  if (m_cupItem) m_cupItem->SetMidLineShow(show);
}
void CupItemCtrl::SetMidLineRot() {
  if (m_cupItem) m_cupItem->SetMidLineRot();
}
void CupItemCtrl::SetReceiveParShow(bool show, engine::Color colour) {
  if (m_cupItem) m_cupItem->SetReceiveParShow(show, colour);
}
void CupItemCtrl::SetReceiveWavePos() {
  if (!m_cupItem || !m_cupItem->imgReceiveWave()) return;
  m_cupItem->SetReceiveWavePos(waterItemCtrl->GetWaterLenRatio(), cupItemData.waterNum, waterItemCtrl->waterH());
}
void CupItemCtrl::SetPushWaterPar(bool show, engine::Vector2 position, engine::Vector3 angles) {
  if (!m_cupItem) return;
  // White stands in until the waters have loaded and a strategy exists.
  engine::Color c = pushWaterStrategy ? ConfigHelper::Instance().NameToColor(pushWaterStrategy->ParePushColorID())
                                      : engine::Color::white();
  m_cupItem->SetPushWaterPar(show, c, position, angles);
}
// With keep the sound is only paused, so ContinuePlayPauseWaterAudio can take it up again.
void CupItemCtrl::CloseReceiveWaterAudio(bool keep) {
  if (!m_cupItem) return;
  if (keep) m_cupItem->PausePushAudio();
  else m_cupItem->StopPushAudio();
}
void CupItemCtrl::ContinuePlayPauseWaterAudio() {
  if (m_cupItem) m_cupItem->UnPausePushAudio();
}
void CupItemCtrl::SetAudioSpRatio(float ratio) {
  if (m_cupItem) m_cupItem->SetPushAudioSp(ratio);
}
void CupItemCtrl::CheckAudioIsStop() {
  if (m_cupItem) m_cupItem->CheckAudioIsStop();
}

void CupItemCtrl::PlayRearrAnima() {
  if (m_cupItem) m_cupItem->PlayShake("qyx_animation_huangdong01");
}
void CupItemCtrl::PlayCannotReceiAnim() {
  if (!m_cupItem || !CupCtrl::Switches().isOpenErrorTipShiver) return;
  m_cupItem->PlayShake("qyx_animation_huangdong02");
}
void CupItemCtrl::StopAnim() {
  if (m_cupItem) m_cupItem->RestAinimaPos();
}
void CupItemCtrl::SetDiamond(bool has) {
  isHaveRewardCup = has;
  if (m_cupItem) m_cupItem->SetDiamondShow(has);
}
void CupItemCtrl::ShowFlag(bool show, bool canReceive) {
  if (m_cupItem) m_cupItem->ShowFlag(show, canReceive);
}
void CupItemCtrl::SetTapState(bool on, bool show) {
  if (!m_cupItem) return;
  auto& screens = BoardScreenServices().Get();
  // During the guide the tap is shown only if the guide board has a tap step; outside it the
  // caller's wish counts.
  if (screens.GuideLoadLving() || screens.GuideIsAniming()) {
    m_cupItem->SetTapSwift(on, show && GuideBoard::Instance().tapGuide());
    return;
  }
  m_cupItem->SetTapSwift(on, show);
}
void CupItemCtrl::SetTexColorIDShow(bool show, bool fade) { waterItemCtrl->SetTexColorIDShow(show, fade); }
void CupItemCtrl::RefreshBlindlessModel() { waterItemCtrl->RefreshBlindlessModel(); }

// Each source is listed once, so one RemovePushCupItem is enough to take it out.
void CupItemCtrl::AddPushCupItem(CupItemCtrl* source) {
  if (std::find(pushCupItemCtrl.begin(), pushCupItemCtrl.end(), source) == pushCupItemCtrl.end())
    pushCupItemCtrl.push_back(source);
}
void CupItemCtrl::RemovePushCupItem(CupItemCtrl* source) {
  auto it = std::find(pushCupItemCtrl.begin(), pushCupItemCtrl.end(), source);
  if (it != pushCupItemCtrl.end()) pushCupItemCtrl.erase(it);
}

// Gives 1 or -1 for the side of the pour, first from the x positions: 1 if this tube lies left of
// the target. In a different row, the target's place can override that. In a row of 5, places 0
// and 1 give -1, places 3 and 4 give 1, and place 2 keeps the first result; in a row of 3, only
// the two ends override.
int CupItemCtrl::GetPushDir() const {
  const CupItemCtrl* t = toCupItemCtrl;
  if (!t) return static_cast<int>(PushDir::Right);
  int d = cupAnchoredPosition().x < t->cupAnchoredPosition().x ? 1 : -1;
  // The target already receives on this side, so the other one is tried.
  if (static_cast<int>(t->cupItemData.curReceiveDir) == d) d = -d;
  auto* row = t->parentRect();
  if (parentRect() == row || !row) return d;
  const int s = t->itemRect()->GetSiblingIndex();
  const int n = row->childCount();
  if (s < 1) return -1;
  if (n >= 4 && s < 2) return -1;
  if (s >= n - 1) return 1;
  if (n < 4) return d;
  if (s >= n - 2) return 1;
  return d;
}

void CupItemCtrl::SwitchToTapStrategy() {
  if (!pushWaterStrategy) return;
  // Built from the old strategy, so this has to come before its release.
  auto tap = TapPushStrategy::CreateTapStrategy(*pushWaterStrategy);
  // The old strategy may be on the call stack: keep it alive until the next frame.
  CupCtrl::Instance().Retire(std::shared_ptr<PushWaterStrategyBase>(pushWaterStrategy.release()));
  pushWaterStrategy = std::move(tap);
}

void CupItemCtrl::SwitchToNormalStrategy() {
  if (pushWaterStrategy) CupCtrl::Instance().Retire(std::shared_ptr<PushWaterStrategyBase>(pushWaterStrategy.release()));
  pushWaterStrategy = std::make_unique<NormalPushStrategy>(this);
}

// Brings the completion state up to date and starts what follows from it. A true argument skips
// tubes already marked full, so their completion is not handled again.
void CupItemCtrl::CheckCupIsCom(bool skipWhenFull) {
  if (!m_cupItem) return;
  if (skipWhenFull && cupItemData.isFillCom) return;
  RefreshBlindlessModel();
  auto& board = CupCtrl::Instance();
  auto& hub = BoardLevelServices().Get();
  auto& screens = BoardScreenServices().Get();
  if (!isGuidItemFlg) {
    if (!board.levelDataRecoder->levelCom()) screens.CheckCurLevelIsHaveWay();
    // Updates cupItemData from the record; SetIsCom then reads the new isCom and isFillCom.
    board.levelDataRecoder->RefreshCupState(cupItemData);
    SetIsCom(cupItemData.isCom);
  } else if (screens.GuideLoadLving() || screens.GuideIsAniming()) {
    // Demo tubes are judged by their own water count, not by the record.
    const bool full = waterItemCtrl->GetCurOperaWaterNum() == cupItemData.waterNum;
    cupItemData.isFillCom = full;
    SetIsCom(full);
  }
  if (cupItemData.isFillCom) {
    // A tube that is full before the first step of an EndgameLevel only shows its finished look
    // and is not queued as a new completion.
    if (hub.CurModel() == LevelModelType::EndgameLevel && hub.CupStepRecords().empty()) {
      m_cupItem->ShowComState();
      return;
    }
    const auto& incoming = board.levelComCheck->curInComingCups();
    // The index is already waiting for its level check, so a repeated call must not play the
    // completion twice.
    if (std::find(incoming.begin(), incoming.end(), cupItemData.index) != incoming.end()) return;
    board.AddInComingCups(cupItemData.index);
    // Tubes complete from the start get the short effect and leave the list at once.
    if (isInitComState) {
      m_cupItem->AfterCapEffect();
      board.RemoveCoimingCups(cupItemData.index);
    } else {
      m_cupItem->PlayComAnim(board.levelDataRecoder->levelCom());
    }
    if (EndlessTime()) {
      // Only the record gets the new colours here; the drawn tube follows in
      // RefreshEndlessModelWater.
      board.levelDataRecoder->RefreshCupData(cupItemData.index, hub.EndlessGetNextLevelData());
      if (isRefreshDou) {
        board.levelDataRecoder->InsertCupData(cupItemData.index + 1, hub.EndlessGetNextLevelData());
        // The record moved the later tubes up a place now: so do their
        // controllers, or they read the new tube's column until it arrives.
        for (auto& c : board.itemControl->cupItemCtrls)
          if (c && c.get() != this && c->cupItemData.index > cupItemData.index) {
            ++c->cupItemData.index;
            if (auto* a = c->waterItemCtrl->waterOpAccessor.get()) a->cupIndex = c->cupItemData.index;
          }
      }
    } else {
      return;
    }
  } else {
    // A tube that is not full is synchronised with the record only in EndlessTimeLevel, and only
    // after the level has loaded.
    if (!(EndlessTime() && hub.LevelLoadCom())) return;
    board.levelDataRecoder->SyncCupData(cupItemData, false,
                                        [this](const std::vector<int>& c) { waterItemCtrl->SyncData(c); });
  }
  hub.EndlessSaveCurLevelCups();
  hub.LipstickSaveCurLevelCups();
}

// Returns the tube to rest: sound, links, pivot, angles and strategy. With recycled or
// restoreWater the state machine is disabled as well; restoreWater also brings back the starting
// colours. With both false the present machine goes on running.
void CupItemCtrl::ResetCup(bool recycled, bool restoreWater) {
  if (!m_cupItem) return;
  m_cupItem->StopPushAudio();
  isInitComState = false;
  if ((recycled || restoreWater) && cupStateCtrl) cupStateCtrl->Disable();
  auto& board = CupCtrl::Instance();
  board.StopCheckComCor();
  startReceiveSwift = false;
  // Links to other tubes are dropped, so no pour from before the reset is still expected.
  pushCupItemCtrl.clear();
  toCupItemCtrl = nullptr;
  m_cupItem->ResetCup();
  ResetPivot();
  SetInitPos(initPos(), true);
  if (auto* r = itemRect()) r->SetLocalEulerAngles({0, 0, 0});
  waterItemCtrl->SetLocalEulerAng({0, 0, 0});
  // In EndlessTimeLevel the tube keeps its drawing order through a reset.
  if (!EndlessTime()) ResetSortingOrder(true);
  if (restoreWater) {
    if (EndlessTime() || BoardScreenServices()->GuideIsAniming()) {
      waterItemCtrl->ResetWater();
    } else {
      const auto& origin = board.levelDataRecoder->originCupDatas();
      const std::size_t i = static_cast<std::size_t>(cupItemData.index);
      static const std::vector<int> none;
      // An index beyond the original level data gives an empty list instead of reading past the
      // end.
      const auto& colours = i < origin.size() ? origin[i] : none;
      GameFramework::CLog::Log(std::to_string(cupItemData.index) + ":" + std::to_string(colours.size()));
      waterItemCtrl->ResetWater(colours);
    }
  }
  if (pushWaterStrategy) pushWaterStrategy->ResetStrategy();
  cupItemData.operateWaterNum = 0;
  // The list belongs to the board, so resetting one tube empties it for all of them.
  board.levelComCheck->SetInComingCups({});
  if (restoreWater && !recycled && m_cupItem) {
    // The machine was disabled above; this creates a new one, along with a new strategy.
    OnWatersLoaded();
    if (waterItemCtrl->waterOpAccessor) waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
}

void CupItemCtrl::Recycle() {
  GameFramework::CLog::Log("回收试管！！！");
  // The reset comes first, while the waters and the view are still in place.
  ResetCup(true, false);
  if (cupStateCtrl) {
    cupStateCtrl->Disable();
    CupCtrl::Instance().Retire(cupStateCtrl);
  }
  cupStateCtrl.reset();
  waterItemCtrl->Recycle();
  if (m_cupItem) {
    m_cupItem->StopPushAudio();
    m_cupItem->Recycle();
  }
}

// Sets the capacity to the number of colours and fills waterInfo with zeros; the colours
// themselves go to the water controller. rev is kept in isRev until the refresh callback has used
// it.
void CupItemCtrl::RefreshData(const std::vector<int>& colours, bool rev) {
  isRev = rev;
  cupItemData.waterInfo.assign(colours.size(), 0);
  cupItemData.waterNum = static_cast<int>(colours.size());
  std::weak_ptr<bool> alive = alive_;
  waterItemCtrl->RefreshData(colours, [this, alive] {
    if (alive.lock()) OnWatersRefreshed();
  });
}

void CupItemCtrl::OnWatersRefreshed() {
  auto& board = CupCtrl::Instance();
  // A refresh caused by an undo neither plays the effect nor counts as a completed tube; it only
  // clears the flag.
  if (!isRev) {
    if (m_cupItem) m_cupItem->PlayShowEff();
    BoardLevelServices()->EndlessAddComCupNum(1);
    // With isRefreshDou set, the completion is not taken off the list here, as a second tube is
    // still to be inserted.
    if (!isRefreshDou) {
      board.RemoveCoimingCups(cupItemData.index);
      BoardScreenServices()->CheckCurLevelIsHaveWay();
    }
  }
  isRev = false;
}

}  // namespace Tolvane

namespace Tolvane {
namespace {

// Null for a missing area, a row that does not exist or a child that is not a RectTransform.
engine::RectTransform* RowOf(engine::RectTransform* area, int r) {
  return area && r < area->childCount() ? dynamic_cast<engine::RectTransform*>(area->GetChild(r)) : nullptr;
}

}  // namespace

void CupItemCtrl::SetCupSize() {
  if (m_cupItem) m_cupItem->SetCupSize();
  waterItemCtrl->ResetSize();
}

void CupItemCtrl::StartRefreshEndlessModelWater() {
  // Restarting stops the running routine, so two refreshes never work on this tube together.
  if (refreshRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(refreshRoutine_);
  refreshRoutine_ = GameFramework::UpdateManager::StartRoutine(RefreshEndlessModelWater());
}

// Shows the colours already put into the record. With isRefreshDou it then waits until fewer than
// two completions are pending and inserts another tube, keeping the rows balanced.
engine::Routine CupItemCtrl::RefreshEndlessModelWater() {
  if (!m_cupItem) co_return;
  std::weak_ptr<bool> alive = alive_;
  ResetCup(false, false);
  SetTapState(false, BoardScreenServices()->TapIsUsing());
  std::vector<int> colours;
  if (auto* list = Record().GetCupData(cupItemData.index)) colours = *list;
  RefreshData(colours, false);
  if (!isRefreshDou) co_return;
  // The alive test comes first, so the members after it are not read once the controller is gone.
  // A vanished tube also ends the wait, which is why the same conditions are tested again after
  // the loop.
  auto few = [this, alive] {
    return !alive.lock() || !itemRect() || !CupCtrl::HasInstance() ||
           CupCtrl::Instance().levelComCheck->curInComingCups().size() < 2;
  };
  while (!few()) co_await engine::NextFrame();
  if (!alive.lock() || !itemRect() || !CupCtrl::HasInstance()) co_return;
  auto* row = parentRect();
  auto* area = row ? dynamic_cast<engine::RectTransform*>(row->parent()) : nullptr;
  auto* row0 = RowOf(area, 0);
  auto* row1 = RowOf(area, 1);
  if (!row0 || !row1) {
    GameFramework::CLog::Error("无尽模式试管区没有两行，无法插入试管");
    co_return;
  }
  const int a = itemRect()->GetSiblingIndex();
  const bool inRow0 = row == row0;
  // Counts as if the new tube joined this tube's own row. Rows of 4 and 4 with this tube in the
  // first become 5 and 4, which is accepted as it is.
  int c0 = row0->childCount() + (inRow0 ? 1 : 0);
  int c1 = row1->childCount() + (inRow0 ? 0 : 1);
  engine::RectTransform* target = row;
  int insert = a + 1;
  if (c0 >= c1 && c0 - c1 <= 1) {
    insert = a + 1;
  } else if (c1 < c0) {
    GameFramework::CLog::Log("当前完成的是第：" + std::to_string(a) + ":" + std::to_string(row->childCount()));
    // The first row would be too long, so the count shifts one tube down: 6 and 4 become 5 and 5.
    // If this tube is the last in its row, the new one opens the second row.
    c1 += 1;
    c0 -= 1;
    if (a == row->childCount() - 1) {
      target = row1;
      insert = 0;
    }
  } else {
    // The second row would be longer, so one tube is counted into the first: 4 and 5 become 5 and
    // 4. The place is a rather than a + 1, which follows this tube once the row has lost its first
    // one; if this tube is itself first, the new one goes to the end of the first row.
    c1 -= 1;
    c0 += 1;
    if (a > 0) {
      insert = a;
    } else {
      target = row0;
      insert = row0->childCount();
    }
  }
  // The same place that CheckCupIsCom used for the new column in the record.
  const int at = cupItemData.index + 1;
  GameFramework::CLog::Log("RefreshEndlessModelWater:" + std::to_string(std::max(c0, c1)) + ":" + target->gameObject().Name() +
                           ":" + std::to_string(insert) + ":" + std::to_string(at) + ":" + std::to_string(c0) + ":" +
                           std::to_string(c1));
  auto& board = CupCtrl::Instance();
  const engine::Vector2 pos = board.ResetCurCupSizeAndPos(area, target, insert, std::max(c0, c1), {c0, c1});
  board.LoadCupItemInEndless(target, pos.x, pos.y, at, insert);
}

void CupItemCtrl::RevocCup() {
  auto* row = parentRect();
  auto* area = row ? dynamic_cast<engine::RectTransform*>(row->parent()) : nullptr;
  auto* row0 = RowOf(area, 0);
  auto* row1 = RowOf(area, 1);
  auto& board = CupCtrl::Instance();
  auto& list = board.itemControl->cupItemCtrls;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  // Counted without this tube, while it is still in its row. The first row should then hold as
  // many as the second or one more: 5 and 3 become 4 and 4, and 3 and 4 become 4 and 3.
  int c0 = row0 ? row0->childCount() - (row == row0 ? 1 : 0) : 0;
  int c1 = row1 ? row1->childCount() - (row == row1 ? 1 : 0) : 0;
  if (c0 < c1) {
    c1 -= 1;
    c0 += 1;
  } else if (c0 - c1 > 1) {
    c1 += 1;
    c0 -= 1;
  }
  board.levelDataRecoder->RemoveCupData(cupItemData.index);
  // Ownership moves out of the list first, so erasing the entry does not destroy the controller
  // that is running this code.
  std::shared_ptr<CupItemCtrl> self(it->release());
  list.erase(it);
  if (board.itemControl->CurSelectCupItem == this) board.itemControl->CurSelectCupItem = nullptr;
  Recycle();
  // This controller is on the call stack: it goes at the next frame.
  board.Retire(self);
  GameFramework::CLog::Log(std::to_string(c0) + ":" + std::to_string(c1));
  // No target row and place -1: the rows are only laid out again, with nothing inserted.
  if (area) board.ResetCurCupSizeAndPos(area, nullptr, -1, std::max(c0, c1), {c0, c1});
}

}  // namespace Tolvane
