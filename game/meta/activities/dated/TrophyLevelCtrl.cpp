/*
 * Holds the selected day, the won days and the drawn days, and turns the selected day into a
 * level. OnInit fetches the record, registers the mode and starts reading the level table; both
 * day lists are parsed in that read's callback, so their pointers are null until then.
 * GetModelLevelConfig reuses a day's stored draw or has PickDayLevel take a level from the pools.
 * ComOneLevel then moves the day from drawn to won and chooses the next selection. Updata drops
 * unfinished draws when the date changes.
 */
#include "game/meta/activities/dated/TrophyLevelCtrl.h"

#include <algorithm>
#include <utility>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

constexpr int kUnlockPopUI = 33;  // TrophyChallUnlockPopUI

// Either switch is enough. TrophyLevelManager::SaveAllowed tests the same pair, so the two must
// stay in step.
bool SwitchOn() {
  const auto& p = ProcessControl::I()->curProcessData;
  return p.isOpenTrophyChall || p.isOpenTrophyChall_N;
}
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

}  // namespace

// Without a manager or a loaded record, reads and writes go to fallback_, a plain member that no
// save here touches. Callers therefore need no null test, but what they set then is lost with the
// control.
TropyLevelData& TrophyLevelCtrl::Data() { return manager && manager->data ? *manager->data : fallback_; }

// The saved flag counts only while the mode is switched on, so a player who unlocked it earlier is
// locked out again when both switches are off, with the flag itself unchanged.
bool TrophyLevelCtrl::IsAreadyUnlock() { return SwitchOn() && Data().isAreadyUnlock; }

bool TrophyLevelCtrl::IsComData(const DataInfo& d) { return alreadyCom && alreadyCom->Has(d); }
bool TrophyLevelCtrl::IsComData(int year, int month) { return alreadyCom && alreadyCom->CheckeMonthCom(year, month); }
bool TrophyLevelCtrl::CheckeDayUnlock(const DataInfo& d) { return alreadyUnlock && alreadyUnlock->Days().count(d); }

// Writes the parsed lists into the record's string lists but does not call OnSave; a caller that
// needs the data stored at once does that itself, as ComOneLevel does. A list that is still null
// is skipped, so the strings in the record are not wiped before ReadDays has parsed them.
void TrophyLevelCtrl::SaveDataInfos() {
  if (alreadyUnlock) {
    alreadyUnlock->SaveDataInfos();
    Data().alreadyUnlockDataInfos = alreadyUnlock->Strings();
  }
  if (alreadyCom) {
    alreadyCom->SaveDataInfos();
    Data().alreadyComDataInfos = alreadyCom->Strings();
  }
}

// The calendar keeps its own copy of the selected day, so changes go through here to hold both
// equal.
void TrophyLevelCtrl::Select(const DataInfo& d) {
  curSelectData = d;
  TrophyChall_insertUICtrl::Instance().curSelectDataInfo = d;
}

// Selects today, or the newest day before it that is not won yet. When everything back to
// minDateTime is won, the selection stays on today.
void TrophyLevelCtrl::UpdateCurSelectData() {
  DataInfo d = DatedDays::Today();
  Select(d);
  if (!IsComData(d)) return;
  // An upper bound on the days to walk, counting each year as a leap year: within the first
  // calendar year it is 0 * 366 + 365 + 1 = 366. The loop normally ends at minDateTime well before
  // that.
  const int steps = (d.year - minDateTime.year) * 366 + 365 + 1;
  for (int i = 0; i < steps; ++i) {
    if (d == minDateTime || DatedDays::Before(d, minDateTime)) return;
    d = DatedDays::Prev(d);
    if (!IsComData(d)) {
      Select(d);
      return;
    }
  }
}

void TrophyLevelCtrl::UpdateSelectData(int year, int month) {
  DataInfo d{year, month, 1};
  Select(d);
  if (!IsComData(d)) return;
  const DataInfo today = DatedDays::Today();
  for (int i = 0; i < 12; ++i) {
    d = DatedDays::Next(d);
    if (d.month != month || DatedDays::Before(today, d)) return;
    if (!IsComData(d)) {
      Select(d);
      return;
    }
  }
}

// After a win, selects the earliest open day of the same month, not the day after the one just
// won: with 5/17 won and 5/3 still open, 5/3 is selected. Days after today are not offered, and if
// nothing is open the selection stays where it is.
void TrophyLevelCtrl::ComLevelUpdateSelectData() {
  const DataInfo sel = curSelectData;
  if (IsComData(sel.year, sel.month)) return;
  const DataInfo today = DatedDays::Today();
  DataInfo d{sel.year, sel.month, 1};
  for (int i = 0; i < 31 && d.month == sel.month && !DatedDays::Before(today, d); ++i, d = DatedDays::Next(d)) {
    if (!IsComData(d)) {
      Select(d);
      return;
    }
  }
}

// The win has to be in alreadyCom before the selection moves, because ComLevelUpdateSelectData
// looks for days missing from that list. Erasing the draw keeps a day from being both won and
// drawn.
void TrophyLevelCtrl::ComOneLevel() {
  if (!alreadyCom || !alreadyUnlock) return;
  alreadyCom->Add(curSelectData);
  alreadyUnlock->Days().erase(curSelectData);
  SaveDataInfos();
  ComLevelUpdateSelectData();
  // A won day is saved at once: a kill before the next focus loss must not lose it.
  if (manager) manager->OnSave();
}

void TrophyLevelCtrl::CheckUnlock() {
  if (!SwitchOn()) return;
  if (!IsAreadyUnlock()) {
    // Without a settings table the unlock level is unknown: stay locked rather than open at level 0.
    if (!ConfigMgr::Instance().settingConfig) {
      static bool logged = false;
      if (!std::exchange(logged, true)) CLog::Error("奖杯挑战缺少SettingConfig，保持未解锁");
      return;
    }
    // The comparison is strict: with an unlock level of 30, level index 30 stays locked and 31
    // opens the mode.
    SetIsAreadyUnlock(ModeSupport::Settings().TrophyLevelUnlockLv < LevelControl::I()->CurLevelIndex());
    if (!IsAreadyUnlock()) return;
    UpdateCurSelectData();
    LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kUnlockPopUI));
    return;
  }
  // Once the unlock window has been shown, the remaining job is to start the guide if it was not
  // finished. If it was not shown, it is queued again below.
  if (HavePopUnlockPopUI()) {
    if (!HaveComGuide()) isInGuiding = true;
    return;
  }
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kUnlockPopUI));
}

// Rebuilds the three pools from the whole table. The cupWaterNum test comes first, so a row with 5
// there goes to fifPool even when its Difficult is 4.
void TrophyLevelCtrl::FillPools() {
  normalPool.clear();
  mulPool.clear();
  fifPool.clear();
  dicLevel.ForEach([&](const LevelConfig& row) {
    if (row.cupWaterNum == 5) {
      fifPool.push_back(row.id);
    } else if (row.Difficult == 4) {
      mulPool.push_back(row.id);
    } else {
      normalPool.push_back(row.id);
    }
  });
}

// Returns a reference into the record, so the increment in PickDayLevel changes the saved counter.
// Mask days have no counter of their own and share the normal one.
int& TrophyLevelCtrl::ShiftOf(DiffType t) {
  if (t == DiffType::FifWater) return CurCirMixParam_Fif();
  if (t == DiffType::MutliCups) return CurCirMixParam_mul();
  return CurCirMixParam_Noraml();
}

// Draws a level for curSelectData and stores it as that day's draw. alreadyUnlock must not be
// null, which GetModelLevelConfig checks first.
const LevelConfig* TrophyLevelCtrl::PickDayLevel(bool retry) {
  std::vector<int> wanted;
  std::vector<int>* pool = &normalPool;
  const int top = LevelControl::I()->CurMaxLevelIndex();
  ConfigMgr::Instance().dicTrophyLevelDiff.ForEach([&](const TrophyLevelDiffConfig& row) {
    // Rows up to the player's highest level all add their group, so easier groups stay in the draw
    // as progress grows.
    if (row.levelIndex > top) return;
    int group = row.nomalDiffIndex;
    pool = &normalPool;
    if (diffType == DiffType::Mask) {
      group = row.maskDiffIndex;
    } else if (diffType == DiffType::FifWater) {
      group = row.fifDiffIndex;
      pool = &fifPool;
    } else if (diffType == DiffType::MutliCups) {
      group = row.mulDiffIndex;
      pool = &mulPool;
    }
    if (!Has(wanted, group)) wanted.push_back(group);
    curCirMixParam = ShiftOf(diffType);
  });
  // The loop sets the pool only for rows within reach; with none, the day's type still has to
  // decide it here.
  if (diffType == DiffType::FifWater) pool = &fifPool;
  if (diffType == DiffType::MutliCups) pool = &mulPool;
  std::vector<int> candidates;
  auto& p = *pool;
  if (!GameFramework::GlobalData::IsReleaseVersion()) {
    for (int group : wanted) CLog::Log("当前难度配置" + std::to_string(group));
    for (int id : p)
      if (const LevelConfig* row = dicLevel.Find(id))
        CLog::Log("当前关卡数据" + std::to_string(id) + ":" + std::to_string(row->levelDiffId));
  }
  for (auto it = p.begin(); it != p.end();) {
    const LevelConfig* row = dicLevel.Find(*it);
    if (row && Has(wanted, row->levelDiffId)) {
      candidates.push_back(*it);
      it = p.erase(it);
    } else {
      ++it;
    }
  }
  // With no match left in the pool, the type's shift goes up by one and the pools are refilled, so
  // levels that come round again get another shift. The retry flag limits this to one extra pass;
  // without it, groups that match no level would recurse forever.
  if (candidates.empty() && !retry) {
    curCirMixParam = ++ShiftOf(diffType);
    FillPools();
    return PickDayLevel(true);
  }
  if (candidates.empty()) {
    CLog::Error("关卡配置有误");
    candidates.push_back(1);
  }
  // Shuffling first makes the first candidate outside the skip list a random one.
  GameFramework::RandomHelper::Shuffle(candidates);
  const auto& skip = Data().curAlreadyComLevelIndexs;
  for (int id : candidates) {
    if (Has(skip, id)) continue;
    // The day keeps the shift it was drawn with, so a retry shows the same colours.
    alreadyUnlock->Days()[curSelectData] = {id, curCirMixParam};
    SaveDataInfos();
    if (const LevelConfig* row = dicLevel.Find(id)) return row;
    break;
  }
  // Reached when every candidate is in the skip list or the chosen id has no row. The first
  // shuffled candidate is taken regardless, so the day still gets a level.
  const int id = candidates.front();
  alreadyUnlock->Days()[curSelectData] = {id, curCirMixParam};
  SaveDataInfos();
  if (const LevelConfig* row = dicLevel.Find(id)) return row;
  CLog::Error("奖杯每日挑战随机关卡出错：" + std::to_string(id));
  return dicLevel.Find(1);
}

const LevelConfig* TrophyLevelCtrl::GetModelLevelConfig() {
  if (!alreadyUnlock || dicLevel.Empty()) {
    CLog::Error("奖杯关卡表为空");
    return nullptr;
  }
  diffType = DiffType::Normal;
  const auto& s = ModeSupport::Settings();
  const auto& rank = s.TrophySpeLvTypeRank;
  const int weekday = DatedDays::Midnight(curSelectData).DayOfWeek();
  const bool special = weekday < static_cast<int>(s.TrophySpeLvTime.size()) && !rank.empty();
  auto& days = alreadyUnlock->Days();
  // A day drawn before returns its stored level and shift, so leaving and coming back does not
  // reroll it.
  if (auto it = days.find(curSelectData); it != days.end()) {
    if (special)
      diffType = static_cast<DiffType>(rank[static_cast<size_t>(std::clamp(LastSpecialLevelT(), 0, static_cast<int>(rank.size()) - 1))]);
    curCirMixParam = it->second.cirParam;
    if (const LevelConfig* row = dicLevel.Find(it->second.curRLevelIndex)) return row;
    // The stored level is no longer in the table, so the entry goes and the day is drawn as if
    // new.
    days.erase(it);
  }
  if (special) {
    // Steps through the ranks in turn and wraps: with three ranks, a last index of 1 gives 2, and
    // 2 gives 3, which becomes 0. The new index is recorded before the draw, so the next special
    // day continues from it.
    int next = LastSpecialLevelT() + 1;
    if (next >= static_cast<int>(rank.size())) next = 0;
    Data().lastSpecialLevelT = next;
    diffType = static_cast<DiffType>(rank[static_cast<size_t>(next)]);
  }
  return PickDayLevel(false);
}

int TrophyLevelCtrl::GetLevelReportIndex() {
  const LevelConfig* cur = LevelControl::I()->curLevelConfig;
  return (cur ? cur->id : 0) + 500000 + ShiftOf(diffType);
}

void TrophyLevelCtrl::EnterModel() {
  // Tested before the base class enters the mode, since GetModelLevelConfig would return null for
  // an empty table.
  if (dicLevel.Empty()) {
    CLog::Error("奖杯关卡表为空，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
  if (LevelUiServices()->IsOpen("HomeMenuUI")) LevelUiServices()->Close("HomeMenuUI");
}

void TrophyLevelCtrl::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

void TrophyLevelCtrl::ReadDays() {
  alreadyUnlock = std::make_unique<AlreadyUnlockDataInfo>(Data().alreadyUnlockDataInfos, [](int id) {
    return HasInstance() && I()->dicLevel.ContainsKey(id);
  });
  alreadyCom = std::make_unique<AlreadyComDataInfo>(Data().alreadyComDataInfos);
  alreadyUnlock->ReadDataInfos();
  alreadyCom->ReadDataInfos();
  // Writing back straight away removes the strings the parsers dropped from the record.
  SaveDataInfos();
}

void TrophyLevelCtrl::OnInit() {
  manager = GameFramework::DataManagerPool::Instance().GetModel<TrophyLevelManager>();
  levelModelType = LevelModelType::TrophyChallLevel;
  const auto& s = ModeSupport::Settings();
  LevelModelName = s.TrophyChallModelName;
  const auto& min = s.TrophyChalMinTime;
  // A short setting reads as 0 for the missing part, which the test below then replaces. The day
  // is fixed at 1 because the calendar begins with a whole month.
  minDateTime = {min.size() > 0 ? min[0] : 0, min.size() > 1 ? min[1] : 0, 1};
  if (!DatedDays::IsRealDay(minDateTime)) {
    // No usable first month: the calendar starts this month.
    CLog::Error("TrophyChalMinTime is no month, the calendar starts this month");
    const DataInfo t = DatedDays::Today();
    minDateTime = {t.year, t.month, 1};
  }
  secondTimer = 0;
  LevelControl::I()->RegisterMode(LevelModelType::TrophyChallLevel, this);
  if (!SwitchOn()) return;
  CopyDefaultLevelConfigs();
  FillPools();
  // The day lists name levels of the mode's table: they are read once it is in.
  LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(20), [] {
    // The read may finish after the control is gone, so the instance is looked up again instead of
    // being captured.
    if (!HasInstance()) return;
    auto* self = I();
    self->FillPools();
    self->ReadDays();
    // Has to follow ReadDays, because before it no day counts as won and today would be selected
    // even if it is.
    if (self->IsAreadyUnlock()) self->UpdateCurSelectData();
  });
}

void TrophyLevelCtrl::Updata(float, float realElapse) {
  if (!IsAreadyUnlock()) return;
  secondTimer += realElapse;
  if (secondTimer <= 1.0f) return;
  secondTimer = 0;
  // While a level of this mode is being played the date is not checked, as clearing the draws
  // would pull the current day from under it. The recorded date stays old, so the change is
  // noticed at the first check after leaving.
  if (isInModelState || !manager || !manager->data) return;
  if (!TrophyLevelManager::UpdateTimeRecord(manager->data->curLevelDate)) return;
  if (alreadyUnlock) alreadyUnlock->Days().clear();
  SaveDataInfos();
  Select(DatedDays::Today());
}

}  // namespace Tolvane
