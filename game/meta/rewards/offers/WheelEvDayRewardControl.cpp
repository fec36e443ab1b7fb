/*
 * Runs the daily wheel from its draw to its last spin. The manager loads and saves the record,
 * while the control holds the live prize list, either rebuilt from saved ids while a countdown
 * runs or drawn anew once the clock is outside the stored day. GetCurGift pays a prize and uses up
 * the spin; a free spin also stores today as the used day and starts the countdown. From there
 * OnSecondTick lowers it each second, and the pause handler takes off the time spent away.
 */
#include "game/meta/rewards/offers/WheelEvDayRewardControl.h"

#include <algorithm>
#include <any>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigHelperServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/offers/HomePopQueue.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
constexpr int kWheelModel = 2;
constexpr const char* kWheelScreen = "WheelRewardUI";

bool WheelScreenOpen() {
  auto* m = UtilityHelper::UIModule();
  return m && m->GetUI(kWheelScreen);
}
}  // namespace

// --- WheelEvDayRewardManager

void WheelEvDayRewardManager::UpdateLimTimeSpan() {
  if (!data) return;
  // Saved at once, so the used day is kept even if the game ends before the next regular save.
  data->SetToday();
  OnSave();
}

void WheelEvDayRewardManager::UpdateDataCallBack(const std::string& text) {
  std::optional<WheelEvDayRewardData> read;
  if (!text.empty()) read = WheelEvDayRewardData::FromJson(text);
  if (!text.empty() && !read) {
    CLog::Error("WheelEvDayRewardData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  canSave = true;
  // A new player gets no wheel on the first day; a damaged record (kept aside)
  // starts fresh with today's wheel still to spin.
  const bool damaged = !text.empty() && !read;
  data = read ? *read : WheelEvDayRewardData{};
  if (!damaged && data->Unset()) data->SetToday();
  // The time spent away counts down the entry.
  data->TakeAwayTime(ModeTime::Now());
}

void WheelEvDayRewardManager::OnSave() {
  if (!data || !canSave) return;
  // Only the stored copy gets the stamp, because the running record goes on ticking and has not
  // left yet.
  WheelEvDayRewardData saved = *data;
  saved.StampAway(ModeTime::Now());
  SaveLocalData(saved.ToJson());
}

void RegisterWheelEvDayRewardDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<WheelEvDayRewardManager>("WheelEvDayRewardManager", game);
}

// The inputs borrow the tables: byLevel points into ConfigMgr and the lookups go back to it when
// called. Without a settings table rewardNum stays empty and DrawWheel returns no sectors.
WheelDrawInputs WheelDrawFromTables() {
  WheelDrawInputs in;
  const auto& cfg = ConfigMgr::Instance();
  if (const auto* s = cfg.settingConfig.get()) in.rewardNum = s->wheelRewardNum;
  in.byLevel = &cfg.wheelRewardDic;
  in.find = [](int id) { return ConfigMgr::Instance().dicWheelEvAward.Find(id); };
  in.usable = [](int kind) {
    // The tap booster is not offered while the stick-mode home is open.
    if (kind == 2) {
      auto* m = UtilityHelper::UIModule();
      if (m && m->GetUI("HomeMenu_StickModelUI")) return false;
    }
    return ConfigHelperServices()->IsBoosterUnlocked(kind);
  };
  return in;
}

// --- WheelEvDayRewardControl

WheelEvDayRewardControl::WheelEvDayRewardControl() : secondTimer_(TimeType::EverySec_Engine, true) {}

WheelEvDayRewardControl::~WheelEvDayRewardControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

WheelEvDayRewardData* WheelEvDayRewardControl::Data() const {
  return manager_ && manager_->data ? &*manager_->data : nullptr;
}

void WheelEvDayRewardControl::OnInit() {
  isOverDay = false;
  isDayStarted = false;
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<WheelEvDayRewardManager>();
  // In any other model neither the ticks nor the pause listener are set up, so this control does
  // not count down there.
  if (ProcessControl::I()->evdayRewardModel() == kWheelModel) {
    secondTimer_.AddTimeCount(nullptr, nullptr, [] {
      if (HasInstance()) I()->OnSecondTick();
    });
    // A handler kept from an earlier OnInit is still registered, so it is not added a second time.
    if (!pauseHandler_) {
      pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &WheelEvDayRewardControl::PauseGame);
      MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
    }
  }
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    freeCount_ = s->wheelFreeCount;
    videoCount_ = s->wheelVideoCount;
    // The table holds minutes: a value of 30 gives 1800 seconds.
    showSeconds_ = s->wheelShowT * 60;
  }
  curRewardDatas_.clear();
  // Only a running countdown brings the saved wheel back; otherwise the list stays empty until a
  // new day draws one. A count above 0 also proves that Data() is not null, which
  // RestoreRewardDatas relies on.
  if (CurTimeCount() > 0) RestoreRewardDatas();
}

void WheelEvDayRewardControl::OnDispose() {
  secondTimer_.RemoveTimeCount();
  // The ticks have just stopped, so here the live record itself is stamped as away.
  if (auto* d = Data()) d->StampAway(ModeTime::Now());
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = {};
  ResetInstance();
}

int WheelEvDayRewardControl::IsCanFreeGet() const { return Data() ? Data()->isCanFreeGet : 0; }
int WheelEvDayRewardControl::CanVideoGetCount() const { return Data() ? Data()->canVideoGetCount : 0; }
int WheelEvDayRewardControl::CurTimeCount() const { return Data() ? Data()->wheelRewardTimeCount : 0; }
void WheelEvDayRewardControl::SetCurTimeCount(int seconds) {
  if (auto* d = Data()) d->wheelRewardTimeCount = std::max(0, seconds);
}

bool WheelEvDayRewardControl::OutsideDay() const {
  const auto* d = Data();
  // Without a record this is false, so no wheel day starts.
  return d && !d->Inside(ModeTime::Now());
}

bool WheelEvDayRewardControl::CheckOpenWheelEvDayRewardUI() {
  if (!OutsideDay()) return false;
  // Further checks in the same run only hide the entry and keep the wheel already drawn.
  // GetCurGift clears the flag after a free spin, so the next day can still start without a
  // restart.
  if (isDayStarted) {
    HidRefreshWheelShow();
  } else {
    isDayStarted = true;
    StartNewWheelDay();
  }
  return true;
}

// The day window is not moved here but at the free spin. A wheel that was drawn and never spun is
// therefore still outside its day at the next start and is drawn anew.
void WheelEvDayRewardControl::StartNewWheelDay() {
  HidRefreshWheelShow();
  // A day change noticed while the wheel is open waits for the next run.
  if (WheelScreenOpen()) return;
  auto* d = Data();
  if (!d) return;
  d->wheelRewardTimeCount = 0;
  d->lastExitTimeSpan = 0;
  d->isCanFreeGet = freeCount_;
  d->canVideoGetCount = videoCount_;
  curRewardDatas_ = DrawWheel(WheelDrawFromTables());
  // The ids are stored in sector order, so RestoreRewardDatas can rebuild the same wheel after a
  // restart.
  SaveRewardIds();
  QueueHomePopUI(static_cast<int>(HomePopUI::WheelEvDayReward));
}

void WheelEvDayRewardControl::RestoreRewardDatas() {
  curRewardDatas_.clear();
  const auto& table = ConfigMgr::Instance().dicWheelEvAward;
  for (int id : Data()->wheelRewards) {
    const WheelEvAwardConfig* row = table.Find(id);
    // An id whose row is gone becomes the default prize, so the wheel keeps the number of sectors
    // it was drawn with.
    curRewardDatas_.push_back(row ? WheelPrizeOf(*row) : DefaultWheelPrize());
  }
}

void WheelEvDayRewardControl::SaveRewardIds() {
  auto* d = Data();
  if (!d) return;
  d->wheelRewards.clear();
  for (const auto& r : curRewardDatas_) d->wheelRewards.push_back(r.RewardId);
}

void WheelEvDayRewardControl::GetCurGift(const WheelComRewardData* reward, bool isFreeSpin) {
  // Works on a copy, and a null reward pays the default prize. Payment comes before the record is
  // looked at, so it does not depend on one.
  WheelComRewardData prize = reward ? *reward : DefaultWheelPrize();
  prize.GetReward({std::any(true), std::any(true)});
  auto* d = Data();
  if (!d) return;
  if (!isFreeSpin) {
    d->canVideoGetCount = std::max(0, d->canVideoGetCount - 1);
  } else {
    d->isCanFreeGet = std::max(0, d->isCanFreeGet - 1);
    // With one free spin the count goes from 1 to 0 and the day is marked as used. With two, each
    // of them passes this test and sets the countdown back to its full length. When the table
    // grants none, 0 equals 0 and no countdown starts.
    if (d->isCanFreeGet != freeCount_) {
      manager_->UpdateLimTimeSpan();
      d->wheelRewardTimeCount = showSeconds_;
      isDayStarted = false;
    }
  }
  // UpdateLimTimeSpan saved before the countdown was set, so this second save is the one that
  // carries it.
  manager_->OnSave();
  RefreshWheelShow();
}

int WheelEvDayRewardControl::CurCanGetGiftIndex() const { return PickWheelSector(curRewardDatas_); }

std::string WheelEvDayRewardControl::GetVideoCountTex() const {
  return GameFramework::FormatMessage(LangConfigHelper::Instance().wheelStartDes(), std::to_string(CanVideoGetCount()),
                                      std::to_string(videoCount_));
}

int WheelEvDayRewardControl::EntrySeconds() const {
  // Each of these conditions hides the entry without touching the countdown itself.
  if (entryHidden_ || isOverDay || ProcessControl::I()->evdayRewardModel() != kWheelModel) return 0;
  const int n = CurTimeCount();
  return n >= 1 ? n : 0;
}

void WheelEvDayRewardControl::OnSecondTick() {
  // Renewed on every tick, even with no countdown running, because EntrySeconds depends on it.
  isOverDay = OutsideDay();
  auto* d = Data();
  if (!d || d->wheelRewardTimeCount < 1) return;
  if (isOverDay) {
    d->wheelRewardTimeCount = 0;
    d->lastExitTimeSpan = 0;
  }
  // When the day has just ended the count is already 0, and the clamp keeps it from becoming -1.
  // The refresh then lets the entry disappear.
  d->wheelRewardTimeCount = std::max(0, d->wheelRewardTimeCount - 1);
  RefreshWheelShow();
}

void WheelEvDayRewardControl::PauseGame(const GameFramework::ArgList& args) {
  // A message without a bool argument is taken as a pause.
  bool paused = true;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  auto* d = Data();
  if (!d) return;
  if (paused) {
    d->StampAway(ModeTime::Now());
    return;
  }
  // Without a stamp or a running countdown nothing was taken off, so the entry is left alone.
  if (d->TakeAwayTime(ModeTime::Now())) RefreshWheelShow();
}

void WheelEvDayRewardControl::RefreshWheelShow() {
  entryHidden_ = false;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEntries();
}

void WheelEvDayRewardControl::HidRefreshWheelShow() {
  // Set before the refresh, so an entry that asks EntrySeconds during it already gets 0.
  entryHidden_ = true;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEntries();
}

}  // namespace Tolvane
