/*
 * Drives a festival through its notice period, its activity period and its end, and hands out its
 * daily rewards. SpecialOnInit registers the mode and works out the period; SpecialUpdata then
 * repeats that about once a second and refreshes the count-down. Progress lives in the record
 * behind Data(), while the period flags are recomputed from the clock and the configured dates.
 * The dates, reward list and activity type must therefore be filled in before initialisation.
 * While ActivityIsOpen() is false, most entry points return without doing anything.
 */
#include "game/level/modes/SpecialLevelModeBase.h"

#include <cstdlib>
#include <map>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/modes/ModeTime.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::LocalDateTime;

namespace {
int64_t DayStartOf(const std::array<int, 3>& d) {
  return ModeTime::Stamp(LocalDateTime::FromCivil(d[0], d[1], d[2]));
}
// Ends at 23:59:59, so the configured last day belongs to the period.
int64_t DayEndOf(const std::array<int, 3>& d) {
  return ModeTime::Stamp(LocalDateTime::FromCivil(d[0], d[1], d[2], 23, 59, 59));
}
std::string B(bool v) { return v ? "True" : "False"; }
// Kept for the process: the festival singletons may go after the statics at exit.
std::map<int, SpecialLevelModeBase*>& Started() {
  static auto* started = new std::map<int, SpecialLevelModeBase*>();
  return *started;
}
}  // namespace

// Erases the entry only if it still points here, since a later mode of the same kind may have
// replaced it. activityLevelType must not change after SpecialOnInit, or the old entry would stay
// behind with a dangling pointer.
SpecialLevelModeBase::~SpecialLevelModeBase() {
  auto& started = Started();
  auto it = started.find(activityLevelType);
  if (it != started.end() && it->second == this) started.erase(it);
}

SpecialLevelModeBase* SpecialLevelModeBase::OfActivity(int activityLevelType) {
  auto& started = Started();
  auto it = started.find(activityLevelType);
  return it == started.end() ? nullptr : it->second;
}

// Without a manager or a loaded record, reads and writes go to fallback_, which lasts only as long
// as this object.
SpecialLevelData& SpecialLevelModeBase::Data() { return lvManager && lvManager->data ? *lvManager->data : fallback_; }

bool SpecialLevelModeBase::ActivityIsCom() {
  return ActivityIsOpen() && IsComCupLevel() && IsComBgLevel() && LoadRewardIsAllGet();
}

void SpecialLevelModeBase::CheckInAct() {
  if (!ActivityIsOpen()) return;
  const int64_t now = ModeTime::Now();
  // The notice range runs to the end of the start day and so overlaps the activity. With a start
  // on the 5th, both tests hold on that day, and the last line of this method lets the activity
  // win.
  IsInNoticeAct = now >= DayStartOf(noticeDate) && now <= DayEndOf(startDate);
  IsInAct = now >= DayStartOf(startDate) && now <= DayEndOf(endDate);
  ActivityEnd = now > DayEndOf(endDate);
  if (ActivityEnd) IsInAct = IsInNoticeAct = false;
  if (IsInAct) IsInNoticeAct = false;
}

void SpecialLevelModeBase::SpecialOnInit() {
  // Registered before the open check, so OfActivity also finds a festival that is closed.
  Started()[activityLevelType] = this;
  if (!ActivityIsOpen()) return;
  isInModelState = false;
  CheckInAct();
  if (ActivityEnd) {
    OnActivityEnd();
    return;
  }
  CLog::Log("OnInt:" + LevelModelConst::Name(levelModelType));
  CLog::Log("在预告期间：" + B(IsInNoticeAct));
  const int64_t now = ModeTime::Now();
  if (IsInNoticeAct) {
    // noticeTime is in seconds and serves both periods: time to the start during the notice, time
    // to the end during the activity.
    noticeTime = std::llabs(DayStartOf(startDate) - now) / 1000;
    CLog::Log("在预告期间：" + std::to_string(noticeTime));
  }
  CLog::Log("在活动期间：" + B(IsInAct));
  if (IsInAct) noticeTime = std::llabs(DayEndOf(endDate) - now) / 1000;
  secondTimer = 0;
}

void SpecialLevelModeBase::SpecialUpdata(float realElapse) {
  if (!ActivityIsOpen() || !IsUnlockActivity()) return;
  // The flag stays set once the end has passed, so OnActivityEnd runs on each further update while
  // the festival is open and unlocked. Overrides must tolerate repeated calls.
  if (ActivityEnd) {
    OnActivityEnd();
    return;
  }
  secondTimer += realElapse;
  // Limits the clock checks and screen refreshes below to about one a second; leftover time is
  // discarded when the timer returns to 0.
  if (secondTimer <= 1.0f) return;
  CheckInAct();
  const int64_t now = ModeTime::Now();
  if (IsInNoticeAct) {
    // Waits for the home menu to be open. The record's flag is only read here, so the request is
    // repeated each second until SetIsHaveAutoPopNotice(true) is called.
    if (!IsHaveAutoPopNotice() && LevelUiServices()->IsOpen("HomeMenuUI")) {
      LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(noticeUIType));
      CLog::Log("自动弹出活动预告");
      LevelHomeServices()->CheckShowPopUI();
    }
    noticeTime = std::llabs(DayStartOf(startDate) - now) / 1000;
    RefreshNoticeTimeShow();
  }
  if (IsInAct) {
    CloseNoticeUI();
    noticeTime = std::llabs(DayEndOf(endDate) - now) / 1000;
    RefreshNoticeTimeShow();
  }
  secondTimer = 0;
}

// A reward is due when now lies outside the day stored at the last claim, or when no day is
// stored. A clock set back before that day counts as outside too. allGot lets the caller tell a
// finished list from one that must wait for tomorrow.
bool SpecialLevelModeBase::CheckIsCanGetLoadReward(bool& allGot) {
  allGot = false;
  if (!ActivityIsOpen()) return false;
  if (LoadGetRewardNum() == 3) {
    allGot = true;
    return false;
  }
  const int64_t now = ModeTime::Now();
  return GetDayLimitTimeSpam_Min() == SpecialLevelData::kNoStamp ||
         GetDayLimitTimeSpam_Max() == SpecialLevelData::kNoStamp || now < GetDayLimitTimeSpam_Min() ||
         now > GetDayLimitTimeSpam_Max();
}

void SpecialLevelModeBase::GetCurLoadReward(bool doubled) {
  if (!ActivityIsOpen()) return;
  // Nothing is granted unless today's reward is due and the list still holds one.
  bool allGot = false;
  if (!CheckIsCanGetLoadReward(allGot)) return;
  const int at = LoadGetRewardNum();
  if (at < 0 || at >= static_cast<int>(loadRewardList.size())) return;
  const int entry = loadRewardList[static_cast<size_t>(at)];
  // An entry packs type times 1000 plus amount: 2010 is type 2, amount 10, and 50 is 50 coins.
  // Amounts therefore stop at 999 before doubling.
  curLoadRewardT = entry / 1000;
  curLoadRewardN = entry % 1000;
  // The count moves on before the type is examined, so an unknown type is logged but still uses up
  // this slot and today's claim.
  SetLoadGetRewardNum(at + 1);
  const int count = doubled ? curLoadRewardN * 2 : curLoadRewardN;
  if (curLoadRewardT == 0) {
    LevelControl::I()->AddCoin(count);
    GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  } else if (curLoadRewardT >= 1 && curLoadRewardT <= 5) {
    if (auto* prop = MainFunProps::Instance().Get(static_cast<ItemType>(curLoadRewardT))) prop->AddItemNum(count, true);
  } else {
    CLog::Log("不存在奖励类型：" + std::to_string(curLoadRewardT));
  }
  const auto now = ModeTime::NowDate();
  // Storing today's bounds is what makes CheckIsCanGetLoadReward refuse a second claim on the same
  // day.
  Data().getDayLimitTimeSpam_Max = ModeTime::DayEnd(now);
  Data().getDayLimitTimeSpam_Min = ModeTime::DayStart(now);
  RefreshRewardCells();
  // Reports completion only when both levels were finished before the last reward is taken.
  if (IsComBgLevel() && IsComCupLevel() && LoadRewardIsAllGet()) AdServices()->ReportActivityCom(reportActivityName);
}

std::string SpecialLevelModeBase::GetLevelName() {
  return LangSource::Get("NewYearActiSuc_Lv") + "\n<" + (IsCupLevel ? cupLevelName : bgLevelName) + ">";
}

void SpecialLevelModeBase::EnterModel() {
  if (!ActivityIsOpen()) return;
  LevelModeBase::EnterModel();
  LevelUiServices()->Close("HomeMenuUI");
  AdServices()->ReportActivityStart(reportActivityName, 0, 0);
  isInModelState = true;
}

void SpecialLevelModeBase::OnEnterModel() { AdServices()->StartGameModel(1); }

void SpecialLevelModeBase::ExitModel(bool backHome, bool levelUp) {
  if (!ActivityIsOpen()) return;
  LevelModeBase::ExitModel(backHome, levelUp);
  // Queued after the base class has left the level, and whether or not the player goes home.
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(activityUIType));
}

}  // namespace Tolvane
