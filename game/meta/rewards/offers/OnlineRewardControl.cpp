/*
 * Counts the seconds played today and turns them into staged rewards. The saved record is loaded
 * or reset by the data manager, and OnInit builds the stage thresholds and rewards from the
 * settings before CheckIsUnlock may start the one-second timer. Each tick then either opens a new
 * day or adds a second. Ticks, collecting and the debug hooks all write to the manager's one
 * record and end in RefreshShow, which passes the new state to the home entries and the open
 * pop-up.
 */
#include "game/meta/rewards/offers/OnlineRewardControl.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "framework/CLog.h"
#include "framework/text/TextHelpers.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeTime.h"
#include "game/meta/rewards/offers/OnlineRewardUI.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
bool FeatureOn() { return ProcessControl::I()->curProcessData.isOpenOnlineReward; }
constexpr size_t kBarMarks = sizeof(kOnlineStageFill) / sizeof(kOnlineStageFill[0]);
}  // namespace

// The unlock flag is left alone, so a player who has passed the unlock level stays unlocked on
// later days.
void OnlineRewardManager::UpdateLimTimeSpan() {
  if (!rewardData) return;
  const auto today = ModeTime::NowDate();
  rewardData->getDayLimitTimeSpam_Min = ModeTime::DayStart(today);
  rewardData->getDayLimitTimeSpam_Max = ModeTime::DayEnd(today);
  rewardData->curDayOnlienTime = 0;
  rewardData->curAlreadGetStage.clear();
}

// Empty text means there is no record yet, which is no error; text that fails to parse is logged
// and marked as damaged. Both start from a default record with today's window. A record that
// parses but has a zero bound also gets a new window, which drops its time and collected stages.
void OnlineRewardManager::UpdateDataCallBack(const std::string& text) {
  std::optional<OnlineRewardData> read;
  if (!text.empty()) read = OnlineRewardData::FromJson(text);
  if (!text.empty() && !read) {
    CLog::Error("OnlineRewardData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  rewardData = read ? *read : OnlineRewardData{};
  if (!read || rewardData->getDayLimitTimeSpam_Min == 0 || rewardData->getDayLimitTimeSpam_Max == 0)
    UpdateLimTimeSpan();
}

// With the feature off nothing is written, unless a fresh record was asked for.
void OnlineRewardManager::OnSave() {
  if (!rewardData || !canSave || (!FreshRecordAsked() && !FeatureOn())) return;
  SaveLocalData(rewardData->ToJson());
}

void RegisterOnlineRewardDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<OnlineRewardManager>("OnlineRewardManager", game);
}

OnlineRewardControl::OnlineRewardControl() : timer_(TimeType::EverySec_Engine, false) {}

OnlineRewardControl::~OnlineRewardControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
}

// Gives null until OnInit has found the manager and the manager has read its record, so callers
// test it first. The pointer leads into the manager's own record: a write through it is what
// OnSave stores.
OnlineRewardData* OnlineRewardControl::Data() const {
  return manager_ && manager_->rewardData ? &*manager_->rewardData : nullptr;
}

// The manager is fetched before the feature test, so Data() can be set while the feature is off;
// isAreadyUnlock therefore tests both.
void OnlineRewardControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<OnlineRewardManager>();
  if (!FeatureOn()) return;
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  stageRewards_.clear();
  std::vector<int> seconds;
  if (s) {
    unlockLevel_ = s->onlineRewardUnlockLv;
    for (int minutes : s->onlineRewardTL) seconds.push_back(minutes * 60);
    for (const auto& text : s->onlineRewards) {
      ComRewardData r;
      const auto cut = text.find('_');
      // The text is cut at its first underscore: "0_10" gives "0" and "10", while "7" gives "7"
      // and an empty second part.
      r.ParseRewardInfoTN({text.substr(0, cut), cut == std::string::npos ? "" : text.substr(cut + 1)});
      stageRewards_.push_back(r);
    }
  }
  // The bar has a mark for five stages; later stages read the last mark.
  if (seconds.size() > kBarMarks)
    CLog::Error("配置错误：在线奖励阶段数" + std::to_string(seconds.size()) + "超过" + std::to_string(kBarMarks));
  // The stages must stand before the unlock check, since that may start the ticks that compare
  // time against them.
  stages_ = OnlineStages(std::move(seconds));
  CheckIsUnlock();
}

// Clearing the handler after its removal keeps the destructor from removing it a second time.
void OnlineRewardControl::OnDispose() {
  timer_.RemoveTimeCount();
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = {};
  ResetInstance();
}

bool OnlineRewardControl::isAreadyUnlock() const { return FeatureOn() && Data() && Data()->isAreadyUnlock; }

// Can be called again after a level is passed: the listener is added only once, and a saved unlock
// skips the level test, so raising the configured level later locks nobody out.
void OnlineRewardControl::CheckIsUnlock() {
  if (!FeatureOn() || !Data()) return;
  if (!Data()->isAreadyUnlock) {
    if (!LevelControl::HasInstance()) return;
    const auto* level = LevelControl::I();
    // The level must be passed, not just reached: with an unlock level of 5, a highest index of 5
    // returns here and 6 unlocks.
    if (unlockLevel_ >= std::max(level->CurLevelIndex(), level->CurMaxLevelIndex())) return;
    Data()->isAreadyUnlock = true;
  }
  StartTimer();
  if (!pauseHandler_) {
    pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &OnlineRewardControl::OnGamePause);
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  }
}

void OnlineRewardControl::StartTimer() {
  // The callback captures nothing and looks the control up on each tick, so a tick that comes
  // after disposal does nothing.
  timer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnSecondTick();
  });
}

void OnlineRewardControl::OnGamePause(const GameFramework::ArgList& args) {
  // A missing or non-bool argument counts as paused, so only an explicit false starts the timer
  // again.
  bool paused = true;
  if (!args.empty())
    if (const bool* b = std::any_cast<bool>(&args[0])) paused = *b;
  if (!paused) StartTimer();
}

void OnlineRewardControl::OnSecondTick() {
  auto* d = Data();
  if (!d) return;
  const std::int64_t now = ModeTime::Now();
  // Both bounds belong to the day. A clock set back before the window also starts a new day. The
  // tick that finds the change only resets the record and closes the pop-up; counting resumes with
  // the next one.
  if (now < d->getDayLimitTimeSpam_Min || now > d->getDayLimitTimeSpam_Max) {
    manager_->UpdateLimTimeSpan();
    if (auto ui = UI::MainMenu::OnlineRewardUI::Current()) ui->CloseSelf();
  } else if (!stages_.AllGot(*d)) {
    ++d->curDayOnlienTime;
  }
  RefreshShow();
}

// -1 stands both for no record and for no stage reached yet.
int OnlineRewardControl::GetCurStage() const { return Data() ? stages_.CurStage(Data()->curDayOnlienTime) : -1; }
int OnlineRewardControl::GetNextStageGapTime() const {
  return Data() ? stages_.NextGap(Data()->curDayOnlienTime) : 0;
}
bool OnlineRewardControl::CheckHaveRewardGet() const { return Data() && stages_.HasReady(*Data()); }
bool OnlineRewardControl::IsAllStagesGot() const { return Data() && stages_.AllGot(*Data()); }
float OnlineRewardControl::BarFill() const {
  if (!Data()) return 0;
  const int seconds = Data()->curDayOnlienTime;
  if (const int s = stages_.CurStage(seconds); s >= 0)
    CLog::Log("GetCurValueRect:" + std::to_string(stages_.Times().size()) + ":" + std::to_string(s));
  return stages_.Fill(seconds);
}
// The test for no stages is needed beside IsAllStagesGot, which compares counts: a record with
// collected stages would not match an empty list.
bool OnlineRewardControl::EntryShown() const { return isAreadyUnlock() && !stages_.Times().empty() && !IsAllStagesGot(); }

ComRewardData OnlineRewardControl::GetCurGiftInfo(int stage) const {
  // When the settings list fewer rewards than stages, the later stages fall through to a reward of
  // type 0 and amount 10.
  if (stage >= 0 && static_cast<size_t>(stage) < stageRewards_.size()) return stageRewards_[static_cast<size_t>(stage)];
  ComRewardData fallback;
  fallback.RewardId = -1;
  fallback.RewardType = 0;
  fallback.RewardNum = 10;
  return fallback;
}

void OnlineRewardControl::GetCurGift() {
  auto* d = Data();
  if (!d) return;
  std::vector<ComRewardData> rewards;
  // Collect marks the stages as taken before anything is granted, so a second press finds an empty
  // list and grants nothing.
  for (int stage : stages_.Collect(*d)) rewards.push_back(GetCurGiftInfo(stage));
  if (!rewards.empty()) RewardSystem<ComRewardData>::GetRewards(rewards, {std::any(true), std::any(true)});
  RefreshShow();
}

void OnlineRewardControl::AddTimeCount(int seconds) {
  if (!Data() || IsAllStagesGot()) return;
  Data()->curDayOnlienTime += seconds;
  RefreshShow();
}

std::string OnlineRewardControl::GetStageTimes() const {
  std::string out;
  for (int seconds : stages_.Times()) out += (out.empty() ? "" : ";") + std::to_string(seconds / 60);
  return out;
}

// With stages of 3, 10 and 20 minutes, "5;x;15" gives 5, 10 and 15: the index moves on past a bad
// part, so later parts keep their places. A number followed by other characters, such as "5m", is
// refused too.
void OnlineRewardControl::SetStageTimes(const std::string& text) {
  std::vector<int> seconds = stages_.Times();
  size_t i = 0;
  for (const auto& part : GameFramework::Text::Split(text, ';')) {
    int minutes = 0;
    const auto r = std::from_chars(part.data(), part.data() + part.size(), minutes);
    if (i < seconds.size() && r.ec == std::errc() && r.ptr == part.data() + part.size() && !part.empty())
      seconds[i] = minutes * 60;
    else
      CLog::Warning("OnlineRewardControl.SetStageTimes: stage " + std::to_string(i + 1) + " left as it was: [" + part + "]");
    ++i;
  }
  stages_ = OnlineStages(std::move(seconds));
  RefreshShow();
}

// When the last stage has just been collected the pop-up closes instead of being redrawn.
void OnlineRewardControl::RefreshShow() {
  if (!isAreadyUnlock()) return;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEntries();
  auto ui = UI::MainMenu::OnlineRewardUI::Current();
  if (!ui) return;
  if (IsAllStagesGot())
    ui->CloseSelf();
  else
    ui->RefreshShow(CheckHaveRewardGet());
}

}  // namespace Tolvane
