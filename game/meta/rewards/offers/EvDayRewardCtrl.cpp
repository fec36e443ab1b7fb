/*
 * Decides when the daily cards are due, draws their rewards and remembers the day they were used.
 * The control's timer compares the clock with the saved window and queues the home pop-up when the
 * time lies outside it. A pick comes back through GetCurGifts, which grants the rewards and then
 * moves the window to today and saves it. The award ids and the odds text are loaded once in
 * OnInit, so draws rely on it having run.
 */
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"

#include <any>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/offers/EvDayCards.h"
#include "game/meta/rewards/offers/HomePopQueue.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;

// --- EvDayRewardMgr

void EvDayRewardMgr::UpdateLimTimeSpan() {
  if (!rewardData) return;
  rewardData->SetToday();
  OnSave();
}

// Empty text means no record yet, while text that cannot be parsed counts as damage. The two must
// stay apart: both end in a zero window, but only the first is moved to today.
void EvDayRewardMgr::UpdateDataCallBack(const std::string& text) {
  std::optional<EvDayRewardData> read;
  if (!text.empty()) read = EvDayRewardData::FromJson(text);
  if (!text.empty() && !read) {
    CLog::Error("EvDayRewardData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  canSave = true;
  // No cards on a new player's first day; a damaged record (kept aside) starts
  // fresh with today's cards still to take.
  const bool damaged = !text.empty() && !read;
  rewardData = read ? *read : EvDayRewardData{};
  if (!damaged && rewardData->Unset()) rewardData->SetToday();
}

void EvDayRewardMgr::OnSave() {
  if (!rewardData || !canSave) return;
  SaveLocalData(rewardData->ToJson());
}

void RegisterEvDayRewardDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<EvDayRewardMgr>("EvDayRewardMgr", game);
}

// --- EvDayRewardSystem

void EvDayRewardSystem::InitConfig() {
  awardIds_.clear();
  // The id list depends on whether odds are shown; the odds text is built from the same list, so
  // it matches what is drawn.
  if (const auto* s = ConfigMgr::Instance().settingConfig.get())
    awardIds_ = ProcessControl::I()->isShowProbability ? s->NevDayRewardIDs : s->evDayRewardIDs;
  infoContent_ = CardProbabilityText(awardIds_);
}

std::vector<ComRewardData> EvDayRewardSystem::RefreshRewardDatas(bool ad, int count) const {
  return DrawCardRewards(PickAwardRow(awardIds_), ad, count, ProcessControl::I()->curProcessData.isUseReTap);
}

// --- EvDayRewardCtrl

EvDayRewardCtrl::EvDayRewardCtrl() : secondTimer_(TimeType::EverySec_Engine, true) {}
EvDayRewardCtrl::~EvDayRewardCtrl() = default;

EvDayRewardData* EvDayRewardCtrl::Data() const {
  // Points into the manager's optional, so it should not be kept across a reload of the record.
  return manager_ && manager_->rewardData ? &*manager_->rewardData : nullptr;
}

void EvDayRewardCtrl::OnInit() {
  isCanCheck_ = true;
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<EvDayRewardMgr>();
  // Looks the instance up on each tick and captures no pointer, so a tick after OnDispose does
  // nothing.
  secondTimer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnSecondTick();
  });
  checkTickCount_ = 0;
  rewardSystem_.InitConfig();
}

void EvDayRewardCtrl::OnDispose() {
  secondTimer_.RemoveTimeCount();
  ResetInstance();
}

void EvDayRewardCtrl::OnSecondTick() {
  if (!isCanCheck_) return;
  // The day check runs every fourth second.
  if (++checkTickCount_ <= 3) return;
  checkTickCount_ = 0;
  CheckOpenEvDayRewardUI();
}

// True means the cards are due, also when their screen is already open and nothing new is queued.
// Without a loaded record the answer is false.
bool EvDayRewardCtrl::CheckOpenEvDayRewardUI() {
  const auto* d = Data();
  if (!d || d->Inside(ModeTime::Now())) return false;
  auto* m = UtilityHelper::UIModule();
  if (m && m->GetUI("EvDayRewardUI")) return true;
  QueueHomePopUI(static_cast<int>(HomePopUI::EvDayReward));
  return true;
}

void EvDayRewardCtrl::GetCurGifts(std::vector<ComRewardData> rewards) {
  RewardSystem<ComRewardData>::GetRewards(rewards, {std::any(true), std::any(false)});
  // Runs with each pick, so the first free card already uses up the day, even if the player then
  // leaves without a video.
  if (manager_) manager_->UpdateLimTimeSpan();
}

}  // namespace Tolvane
