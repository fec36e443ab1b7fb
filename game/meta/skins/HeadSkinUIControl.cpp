#include "game/meta/skins/HeadSkinUIControl.h"

#include <algorithm>
#include <any>

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/SkinTime.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::MsgDispatcher;

namespace {
std::int64_t Now() { return UtilityWays::Instance().GetCurTimeSpan(); }
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
NewSkinControlBase* HeadKind(NewSkinConst::SkinType type) {
  return NewSkinUIControl::HasInstance() ? NewSkinUIControl::I()->Kind(type) : nullptr;
}
}  // namespace

HeadSkinUIControl::HeadSkinUIControl() : timer_(TimeType::EverySec_Engine, false) {}

HeadSkinUIControl::~HeadSkinUIControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

HeadSkinUIData* HeadSkinUIControl::Data() const {
  return manager_ && manager_->headSkinUIData ? &*manager_->headSkinUIData : nullptr;
}

void HeadSkinUIControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<HeadSkinUIManager>();
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    adCanAddCoinNum = s->skinUIAddCoinNumByAD;
    adGetCoinTimeCount = s->skinUIVideoBtnCD;
    unlockHeadSkinCoin = s->unlockHeadCoin;
    unlockHeadFrameSkinCoin = s->unlockHeadFrameCoin;
  }
  hasTicker_ = PlayerInfoOn();
  if (!hasTicker_) return;
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &HeadSkinUIControl::PauseGame);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  if (CurTimeCount() >= 1) TakeTimeAway();
}

void HeadSkinUIControl::OnDispose() {
  timer_.RemoveTimeCount();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  ResetInstance();
}

int HeadSkinUIControl::PageCount(SkinType type) const {
  const auto* kind = HeadKind(type);
  return kind ? PagesFor(kind->canShowItemNum) : 0;
}
int HeadSkinUIControl::CurrentPage(SkinType type) const {
  return type == SkinType::headSkin ? headPage_ : headFramePage_;
}

void HeadSkinUIControl::ShowPage(SkinType type, int page) {
  if (type == SkinType::headSkin)
    headPage_ = page;
  else if (type == SkinType::headFramSkin)
    headFramePage_ = page;
}

void HeadSkinUIControl::GotoShowSkinItem(SkinType type) {
  if (!PlayerInfoOn()) return;
  const SkinType kindType = type == SkinType::headSkin ? SkinType::headSkin : SkinType::headFramSkin;
  const auto* kind = HeadKind(kindType);
  if (!kind) return;
  ShowPage(type, PagesFor(kind->CurShowRawIndex()));
}

bool HeadSkinUIControl::RandomUnlockOneSkinInHeadPage() {
  if (curUnlockSkinType != SkinType::headSkin && curUnlockSkinType != SkinType::headFramSkin) return false;
  auto* kind = HeadKind(curUnlockSkinType);
  if (!kind || kind->isUnlockAllCoinSkin()) return false;
  return kind->CheckRandomIsCanUnlockByCoin([](SkinType t, int res) {
    if (auto* ui = UtilityHelper::UIModule())
      ui->Open("Tolvane.UI.MainMenu", "UnlockUI", {std::any(static_cast<int>(t)), std::any(res)});
  });
}

int HeadSkinUIControl::CurTimeCount() const { return Data() ? Data()->curTimeCount : 0; }
void HeadSkinUIControl::SetCurTimeCount(int seconds) {
  if (auto* d = Data()) d->curTimeCount = std::max(0, seconds);
}
std::int64_t HeadSkinUIControl::LastTimeSpan() const { return Data() ? Data()->lastExitTimeSpan : 0; }
void HeadSkinUIControl::SetLastTimeSpan(std::int64_t stamp) {
  if (auto* d = Data()) d->lastExitTimeSpan = stamp;
}

void HeadSkinUIControl::AddTimeCount(int seconds) {
  SetCurTimeCount(seconds);
  if (refreshTimeCountShow && isPopUpOpen) refreshTimeCountShow();
  if (seconds <= 0 || !hasTicker_) return;
  timer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnTick();
  });
}

void HeadSkinUIControl::OnTick() {
  SetCurTimeCount(CurTimeCount() - 1);
  if (refreshTimeCountShow && isPopUpOpen) refreshTimeCountShow();
  if (CurTimeCount() <= 0) timer_.RemoveTimeCount();
}

// The pause stamp is taken off once: a stamp of 0 is no time, and one already
// applied would take the same pause off again.
void HeadSkinUIControl::TakeTimeAway() {
  if (LastTimeSpan() >= 1) {
    SetCurTimeCount(CurTimeCount() - ElapsedWholeSeconds(Now(), LastTimeSpan()));
    SetLastTimeSpan(0);
  }
  if (CurTimeCount() > 0)
    AddTimeCount(CurTimeCount());
  else if (refreshTimeCountShow && isPopUpOpen)
    refreshTimeCountShow();
}

void HeadSkinUIControl::PauseGame(const GameFramework::ArgList& args) {
  if (!isPopUpOpen || args.empty()) return;
  const bool* paused = std::any_cast<bool>(&args[0]);
  if (!paused) return;
  if (*paused) {
    if (CurTimeCount() > 0) SetLastTimeSpan(Now());
  } else if (CurTimeCount() >= 1) {
    TakeTimeAway();
  }
}

void HeadSkinUIControl::OpenUI_init() {
  curUnlockSkinType = SkinType::headSkin;
  isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem = false;
  isPopUpOpen = true;
  if (CurTimeCount() > 0) TakeTimeAway();
}

void HeadSkinUIControl::CloseUI() {
  timer_.RemoveTimeCount();
  isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem = false;
  isPopUpOpen = false;
}

}  // namespace Tolvane
