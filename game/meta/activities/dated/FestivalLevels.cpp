/*
 * Turns the settings of the two festivals into ready mode controls and holds the rules they share.
 * Configure copies dates, cards, skins and level numbers through Fill, whose verdict is kept in
 * datesOk_. That verdict and the festival's process switch together decide ActivityIsOpen, on
 * which the table loading and the unlocking depend. Configure has to run before FestivalInitOf,
 * which registers the mode under levelModelType and asks whether the festival is open.
 */
#include "game/meta/activities/dated/FestivalLevels.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/startup/process/ProcessControl.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

const CurProcessData& Switches() { return ProcessControl::I()->curProcessData; }

// A missing entry reads as 0, so a short settings list never leads to a read past its end.
int At(const std::vector<int>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// A festival date from the settings; false (logged) when it is no day.
bool ReadDate(const std::vector<int>& v, const char* name, std::array<int, 3>& out) {
  // The output is written even for a refused date, so the caller must go by the result.
  out = {At(v, 0), At(v, 1), At(v, 2)};
  if (DatedDays::IsRealDay(v)) return true;
  CLog::Error(std::string("festival date ") + name + " is no day: the festival stays closed");
  return false;
}

// Holds references only, so it must not outlive the settings it points to. It is filled by
// position and its members share one type: two swapped lists would still compile.
struct FestivalSettings {
  const std::vector<int>& notice;
  const std::vector<int>& start;
  const std::vector<int>& end;
  const std::vector<int>& cards;
  const std::vector<int>& skins;
  const std::vector<int>& levels;
};

// Fills the festival mode from its settings; false when a date is no day or the period runs backwards.
bool Fill(SpecialLevelModeBase& m, const FestivalSettings& s) {
  bool ok = ReadDate(s.notice, "notice", m.noticeDate);
  // The call stands left of the && so that each date is read, and a bad one logged, even after an
  // earlier one failed.
  ok = ReadDate(s.start, "start", m.startDate) && ok;
  ok = ReadDate(s.end, "end", m.endDate) && ok;
  // The order is compared only when all three are real days. An end before the start, or a start
  // before the notice, closes the festival.
  if (ok && (DatedDays::Before({m.endDate[0], m.endDate[1], m.endDate[2]}, {m.startDate[0], m.startDate[1], m.startDate[2]}) ||
             DatedDays::Before({m.startDate[0], m.startDate[1], m.startDate[2]},
                               {m.noticeDate[0], m.noticeDate[1], m.noticeDate[2]}))) {
    CLog::Error("festival period runs backwards: the festival stays closed");
    ok = false;
  }
  // These are filled even when the dates were refused; in the skin and level lists, entry 0 is the
  // cup's and entry 1 the background's.
  m.loadRewardList = s.cards;
  m.cupRewardSkinID = At(s.skins, 0);
  m.bgRewardSkinID = At(s.skins, 1);
  m.cupLevelReportIndex = At(s.levels, 0);
  m.bgLevelReportIndex = At(s.levels, 1);
  return ok;
}

}  // namespace

// ---------------------------------------------------------------- records

bool FestivalLvManager::InRange(const SpecialLevelData& d) const {
  return d.getDayLimitTimeSpam_Max >= 0 && d.getDayLimitTimeSpam_Min >= 0;
}

void FestivalLvManager::Repair(SpecialLevelData& d) const {
  // The generic repair goes first, so the clamp below has the last word on the card count: -1
  // becomes 0 and 5 becomes 3.
  SpecialLvManager::Repair(d);
  if (d.loadGetRewardDay < 0 || d.loadGetRewardDay > 3) {
    CLog::Error("SpecialLevelData: loadGetRewardDay " + std::to_string(d.loadGetRewardDay) + " is clamped to 0..3");
    d.loadGetRewardDay = std::clamp(d.loadGetRewardDay, 0, 3);
  }
}

// Asks the switch alone; unlike ActivityIsOpen, it does not look at the dates.
bool FestivalLvManager::SaveAllowed() const { return SwitchOn(); }
bool NewYearLevelManager::SwitchOn() const { return Switches().isOpenNewYearActivity; }
bool ValentineDayLevelManager::SwitchOn() const { return Switches().isOpenValentineActivity; }

// ---------------------------------------------------------------- shared

bool FestivalCanTakeCardOf(SpecialLevelModeBase& m, bool& allTaken) {
  const int taken = m.LoadGetRewardNum();
  // A list of five cards still gives three, and a list of two is finished after two. An empty list
  // of an open festival counts as all taken at once.
  const int cards = std::min<int>(3, static_cast<int>(m.loadRewardList.size()));
  if (m.ActivityIsOpen() && taken >= cards) {
    allTaken = true;
    return false;
  }
  // A negative count refuses without running the generic check, so allTaken then keeps the value
  // the caller gave it.
  return taken >= 0 && m.CheckIsCanGetLoadReward(allTaken);
}

const LevelConfig* FestivalLevelOf(SpecialLevelModeBase& m) {
  const int id = m.GetLevelReportIndex();
  if (const LevelConfig* row = m.dicLevel.Find(id)) return row;
  CLog::Error("节日关卡不存在：" + std::to_string(id));
  // A missing row falls back to another one of the table, and null comes back only when the table
  // is empty. FestivalInitOf loads it only for an open festival, so callers must be ready for
  // null.
  return m.dicLevel.Empty() ? nullptr : &m.dicLevel.At(0);
}

void FestivalInitOf(SpecialLevelModeBase& m) {
  // The mode is registered even while the festival is closed; only the level table is held back.
  LevelControl::I()->RegisterMode(m.levelModelType, &m);
  if (!m.ActivityIsOpen()) return;
  LevelControl::I()->ReadLevelConfig(&m.dicLevel, "LeveConfigData/Config/FestivalLevelConfig.bytes", nullptr);
}

// ---------------------------------------------------------------- New Year

bool NewYearLevelControl::ActivityIsOpen() { return Switches().isOpenNewYearActivity && datesOk_; }

// OnInit uses what is set here straight afterwards: levelModelType for the registration, datesOk_
// for the open test and activityUIType for the home pop-up.
void NewYearLevelControl::Configure() {
  const auto& s = ModeSupport::Settings();
  levelModelType = LevelModelType::NewYearLevel;
  datesOk_ = Fill(*this, {s.NewYearNoticeShowT, s.NewYearStartT, s.NewYearEndT, s.NewYearLoadRewards,
                                s.NewYearSkinRewards, s.NewYearlLevelIndexs});
  lvManager = GameFramework::DataManagerPool::Instance().GetModel<NewYearLevelManager>();
  activityLevelType = static_cast<int>(ActivityLevelType::NewYearActivity);
  reportActivityName = activityLevelType;
  activityUIType = 22;  // NewYearActivityUI
  noticeUIType = 21;    // NewYearNoticeUI
  LevelModelName = s.NewYearActivityName;
  cupLevelName = LangSource::Get("NewYearActi_ChallN01");
  bgLevelName = LangSource::Get("NewYearActi_ChallN02");
  entryIconSpAtlas = "HomeMenuUI";
  entryIconSpName = "qyx_gkll_hd4";
}

// ---------------------------------------------------------------- Valentine

bool ValentineLevelControl::ActivityIsOpen() { return Switches().isOpenValentineActivity && datesOk_; }

bool ValentineLevelControl::IsUnlockActivity() {
  // An open festival also needs enough progress: with ValentineShowLevel at 10, index 9 stays
  // locked and 10 unlocks. New Year unlocks as soon as it is open.
  return ActivityIsOpen() && LevelControl::I()->CurMaxLevelIndex() >= ModeSupport::Settings().ValentineShowLevel;
}

void ValentineLevelControl::Configure() {
  const auto& s = ModeSupport::Settings();
  levelModelType = LevelModelType::ValentineLevel;
  datesOk_ = Fill(*this, {s.ValentineNoticeShowT, s.ValentineStartT, s.ValentineEndT, s.ValentineLoadRewards,
                                  s.ValentineSkinRewards, s.ValentineLevelIndexs});
  lvManager = GameFramework::DataManagerPool::Instance().GetModel<ValentineDayLevelManager>();
  activityLevelType = static_cast<int>(ActivityLevelType::ValentineActivity);
  reportActivityName = activityLevelType;
  activityUIType = 23;  // ValentineActivityUI
  noticeUIType = 20;    // ValentineNoticeUI
  LevelModelName = s.ValentineActivityName;
  cupLevelName = LangSource::Get("ValentineActi_ChallN01");
  bgLevelName = LangSource::Get("ValentineActi_ChallN02");
  entryIconSpAtlas = "HomeMenuUI";
  entryIconSpName = "qyx_hd_qrj";
}

// The pointer is the festival's shared control, which the caller does not own; null for other
// types has to be tested.
ISpecialActivityLevel* SpecialActivityFactory::GetActivityLevel(ActivityLevelType type) {
  if (type == ActivityLevelType::NewYearActivity) return NewYearLevelControl::I();
  if (type == ActivityLevelType::ValentineActivity) return ValentineLevelControl::I();
  return nullptr;
}

}  // namespace Tolvane
