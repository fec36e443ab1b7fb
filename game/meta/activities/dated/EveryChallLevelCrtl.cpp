/*
 * Runs the daily challenge on one saved record: a day counter goes up when the date has changed,
 * and a win copies it into the completed index, so the two being equal means the day's level is
 * won. Start-up reads the settings and the level table, then moves the counter and picks a level,
 * in that order. Progress within the cycle decides which stage boxes join the waiting list, and a
 * box taken from it is paid from the first-cycle table or the later one.
 */
#include "game/meta/activities/dated/EveryChallLevelCrtl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/text/TextHelpers.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/DatedText.h"
#include "game/screens/home/EveryChallLevelUI.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/startup/process/ProcessControl.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

constexpr int kUnlockPopUI = 31;  // NEveryChallUnlockPopUI
constexpr int kDairlyLevelUI = 19;

bool SwitchOn() { return ProcessControl::I()->curProcessData.isOpenNEveryChall; }
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

}  // namespace

// ---------------------------------------------------------------- rewards

EveryChallRDsystem::EveryChallRDsystem(EveryChallLevelCrtl& owner, const std::vector<std::string>& first,
                                       const std::vector<std::string>& after)
    : firstRewards(ParseStageRewards(first)), afterRewards(ParseStageRewards(after)), owner_(owner) {}

// One row is one stage: items are parted by '/', and each item has three parts joined by '_'. Rows
// keep their order, since a stage's position in rewardStage is the index into the result.
std::vector<std::vector<ComRewardData>> EveryChallRDsystem::ParseStageRewards(const std::vector<std::string>& rows) {
  std::vector<std::vector<ComRewardData>> out;
  for (const auto& row : rows) {
    std::vector<ComRewardData> stage;
    for (const auto& item : GameFramework::Text::Split(row, '/')) {
      const auto parts = GameFramework::Text::Split(item, '_');
      if (parts.size() != 3) CLog::Error("Error：每日挑战奖励配置错误");
      ComRewardData r;
      r.ParseRewardInfo(parts);
      stage.push_back(r);
    }
    out.push_back(std::move(stage));
  }
  return out;
}

// Without arguments the default reward is returned. An argument that is no int, or a point that is
// no stage, falls back to row 0, and an index past the table uses its last row: index 3 with two
// rows gives row 1.
std::vector<ComRewardData> EveryChallRDsystem::RefreshRewardDatas(const RewardArgs& args) {
  if (args.empty()) return {GetDefaultRewardData()};
  const int* point = std::any_cast<int>(&args[0]);
  int i = point ? owner_.GetRewardStageIndex(*point) : -1;
  if (i < 0) i = 0;
  const auto& table = owner_.IsOneBound() ? firstRewards : afterRewards;
  if (table.empty()) return {};
  return table[static_cast<size_t>(std::min<int>(i, static_cast<int>(table.size()) - 1))];
}

ComRewardData EveryChallRDsystem::GetDefaultRewardData() {
  ComRewardData r;
  r.RewardType = 0;
  r.RewardId = -1;
  r.RewardNum = 10;
  return r;
}

// ---------------------------------------------------------------- the record

EveryChallData& EveryChallLevelCrtl::Data() { return manager && manager->data ? *manager->data : fallback_; }

bool EveryChallLevelCrtl::IsAreadyUnlock() { return SwitchOn() && Data().isAreadyUnlock; }

// Maps a running count onto 1..l instead of 0..l-1, so the last day of a cycle shows as full: with
// l = 7, 7 gives 7 and 8 gives 1. Without stages l is 0, and the test avoids a division by zero.
int EveryChallLevelCrtl::GetStageProgress(int n) const {
  const int l = maxShowPro();
  const int r = l == 0 ? n : n % l;
  return r == 0 ? l : r;
}

// Zero is handled apart because GetStageProgress(0) would return the full cycle length.
int EveryChallLevelCrtl::GetCurShowLevelPro() {
  return CurComLevelIndex() == 0 ? 0 : GetStageProgress(CurComLevelIndex());
}

// With a cycle of 7, completed 7 and current 7 still belong to the first cycle, so its last box
// pays from firstRewards; once the current index is 8 the later table applies.
bool EveryChallLevelCrtl::IsOneBound() {
  const int l = maxShowPro();
  return CurComLevelIndex() < l || (CurComLevelIndex() == l && CurLevelIndex() == l);
}

int EveryChallLevelCrtl::GetRewardStageIndex(int point) const {
  auto it = std::find(rewardStage.begin(), rewardStage.end(), point);
  return it == rewardStage.end() ? -1 : static_cast<int>(it - rewardStage.begin());
}

// A rule such as "50_1/2" gives threshold 50 and difficulty list {1, 2}; ids that repeat or don't
// parse are left out. Both vectors get one entry per rule, so the same index must keep matching in
// the two.
void EveryChallLevelCrtl::ParseDiffRules(const std::vector<std::string>& rules) {
  diffThresholds.clear();
  diffLists.clear();
  for (const auto& rule : rules) {
    const auto parts = GameFramework::Text::Split(rule, '_');
    if (parts.size() != 2) CLog::Error("Error:每日挑战难度配置错误!!!");
    diffThresholds.push_back(DatedText::ToInt(parts[0]).value_or(0));
    std::vector<int> list;
    if (parts.size() > 1)
      for (const auto& id : GameFramework::Text::Split(parts[1], '/'))
        if (auto v = DatedText::ToInt(id); v && !Has(list, *v)) list.push_back(*v);
    diffLists.push_back(std::move(list));
  }
}

const std::vector<int>& EveryChallLevelCrtl::GetCurDiffList() const {
  static const std::vector<int> kNone;
  if (diffLists.empty()) return kNone;
  const int m = LevelControl::I()->CurMaxLevelIndex();
  int chosen = 0;
  for (size_t j = 0; j < diffThresholds.size(); ++j) {
    // The first threshold above the player's highest level ends the search, and the rule before it
    // applies: with thresholds 0, 50, 100 and level 70, the stop is at 100 and list 1 is chosen.
    if (m < diffThresholds[j]) {
      chosen = j == 0 ? 0 : static_cast<int>(j) - 1;
      break;
    }
  }
  chosen = std::clamp(chosen, 0, static_cast<int>(diffLists.size()) - 1);
  return diffLists[static_cast<size_t>(chosen)];
}

// ---------------------------------------------------------------- days

void EveryChallLevelCrtl::CheckUpdateCurLevel() {
  const DataInfo rec = DatedDays::FromArray(CurLevelDate());
  CLog::Log("CheckUpdateCurLevel:" + std::to_string(rec.year) + ":" + std::to_string(rec.month) + ":" +
            std::to_string(rec.day));
  if (DatedDays::Today() == rec) return;
  // The index moves by one however many days have passed. The saved date is left as it was,
  // because CheckNewDayLevel still has to see the old day to pick a new level.
  SetCurLevelIndex(CurLevelIndex() + 1);
  const int c = GetStageProgress(CurLevelIndex());
  auto& wait = WaitGetRewardLevels();
  // Boxes at or beyond the new progress belong to the finished cycle and lapse. With stages 3 and
  // 7, moving from index 7 to 8 gives c = 1 and drops both; moving from 3 to 4 keeps box 3.
  wait.erase(std::remove_if(wait.begin(), wait.end(), [c](int p) { return p >= c; }), wait.end());
  if (auto* m = DatedScreens::Running()) {
    if (auto every = m->GetUI<UI::MainMenu::EveryChallLevelUI>()) every->RefreshTimeShow();
    if (auto home = m->GetUI<UI::MainMenu::HomeMenuUI>()) home->RefreshEveryChallRP();
  }
}

void EveryChallLevelCrtl::CheckNewDayLevel() {
  const DataInfo rec = DatedDays::FromArray(CurLevelDate());
  // -1 means no level is picked, so a pick is tried again even on the same day.
  if (CurRealLevelIndex() != -1 && DatedDays::Today() == rec) return;
  ModeSupport::RemoveUseAddCupLevel(GetLevelReportIndex());
  Data().maskLevelFlag += 1;
  const int64_t d = UtilityWays::Instance().GetCurGapTimeSec(rec.year, rec.month, rec.day, 0, 0, 0) / 86400;
  CLog::Log("是否为问号关卡:" + std::to_string(d) + "天 ：" + std::to_string(MaskLevelFlag()));
  // A mask day comes after maskLvShowGap picks or after that many days since the saved date,
  // whichever is first. With a gap of 3, the third pick counted since the last mask day is one.
  const bool mask = d >= maskLvShowGap || MaskLevelFlag() >= maskLvShowGap;
  if (mask) Data().maskLevelFlag = 0;
  Data().isMaskLevel = mask;
  PickRandomLevel();
  EveryChallManager::UpdateTimeRecord(Data());
}

// Draws from levels of a wanted difficulty that are not in the shown list. When none fits, the
// index becomes -1 and GetModelLevelConfig falls back to a wider draw.
void EveryChallLevelCrtl::PickRandomLevel() {
  const auto& wanted = GetCurDiffList();
  std::vector<int> candidates;
  dicLevel.ForEach([&](const LevelConfig& row) {
    if (Has(wanted, row.levelDiffId) && !Has(AlreadyShowLevels(), row.id)) candidates.push_back(row.id);
  });
  GameFramework::RandomHelper::Shuffle(candidates);
  Data().curRealLevelIndex =
      candidates.empty()
          ? -1
          : candidates[static_cast<size_t>(GameFramework::RandomHelper::Random(0, static_cast<int>(candidates.size()) - 1))];
}

void EveryChallLevelCrtl::AddAlreadyShowLevel(int id) {
  if (!Has(AlreadyShowLevels(), id)) AlreadyShowLevels().push_back(id);
}

const LevelConfig* EveryChallLevelCrtl::GetModelLevelConfig() {
  auto& shown = AlreadyShowLevels();
  // The shown list starts over at uniqueLevelD entries but keeps the current level, so the next
  // pick can't repeat it at once. This comes before CheckNewDayLevel so that its pick sees the
  // shortened list.
  if (static_cast<int>(shown.size()) >= uniqueLevelD) {
    shown.clear();
    if (CurRealLevelIndex() != -1) shown.push_back(CurRealLevelIndex());
  }
  CheckNewDayLevel();
  if (const LevelConfig* row = dicLevel.Find(CurRealLevelIndex())) return row;
  if (dicLevel.Empty()) {
    CLog::Error("每日挑战关卡表为空");
    return nullptr;
  }
  // The fallback draws among the ids the table has, those not shown lately first.
  std::vector<int> fresh, all;
  dicLevel.ForEach([&](const LevelConfig& row) {
    all.push_back(row.id);
    if (!Has(shown, row.id)) fresh.push_back(row.id);
  });
  const auto& from = fresh.empty() ? all : fresh;
  const int id = from[static_cast<size_t>(GameFramework::RandomHelper::Random(0, static_cast<int>(from.size()) - 1))];
  // Storing the id makes later calls on the same day find this row above instead of drawing again.
  Data().curRealLevelIndex = id;
  AddAlreadyShowLevel(id);
  return dicLevel.Find(id);
}

// Whole-number division: with a cycle of 7, indexes 1 to 6 give 0 and 7 to 13 give 1.
void EveryChallLevelCrtl::RefreshCirMixParam() {
  const int l = maxShowPro();
  curCirMixParam = l == 0 ? 0 : CurLevelIndex() / l;
}

void EveryChallLevelCrtl::CheckCurBoxIsGet_GameSettle() {
  // Progress comes from the completed index, so LevelCom must run first for the day just won to
  // count. With stages 3 and 7, completed index 10 shows as 3 and queues box 3, once only.
  const int p = GetCurShowLevelPro();
  if (GetRewardStageIndex(p) >= 0 && !Has(WaitGetRewardLevels(), p)) {
    WaitGetRewardLevels().push_back(p);
    if (manager) manager->OnSave();
  }
}

void EveryChallLevelCrtl::LevelCom() {
  SetCurComLevelIndex(CurLevelIndex());
  CLog::Log("LevelCom:" + std::to_string(CurComLevelIndex()));
  // The day of the win is recorded, not the day of the pick. A level begun before midnight and won
  // after it would otherwise count as yesterday's, and the next check would advance the index at
  // once.
  EveryChallManager::UpdateTimeRecord(Data());
  secondTimer = 0;
  // A won day is saved at once, as other records save on change: a kill
  // before the next focus loss must not lose it.
  if (manager) manager->OnSave();
}

bool EveryChallLevelCrtl::TakeStageBox(int point) {
  auto& wait = WaitGetRewardLevels();
  auto it = std::find(wait.begin(), wait.end(), point);
  if (it == wait.end() || !everyChallRDsystem) return false;
  // The box leaves the list before its rewards are given, so a second call for the same point
  // returns false.
  wait.erase(it);
  auto rewards = everyChallRDsystem->RefreshRewardDatas({std::any(point)});
  RewardSystem<ComRewardData>::GetRewards(rewards, {std::any(true), std::any(true)});
  return true;
}

bool EveryChallLevelCrtl::HasRedPoint() { return IsAreadyUnlock() && (!WaitGetRewardLevels().empty() || !CurLevelIsCom()); }

void EveryChallLevelCrtl::CheckModelUnlock() {
  if (!SwitchOn() || IsAreadyUnlock()) return;
  auto* hub = LevelControl::I();
  // The level must be past unlockLevel, not at it: with 20, the pop-up is first asked for at 21.
  if (std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex()) <= unlockLevel) return;
  // The record may have been created days earlier; today's date here keeps the first day check
  // from skipping index 1.
  EveryChallManager::UpdateTimeRecord(Data());
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kUnlockPopUI));
}

// ---------------------------------------------------------------- the mode

void EveryChallLevelCrtl::EnterModel() {
  // An empty table is refused before the base class enters the mode, so no state needs undoing.
  if (dicLevel.Empty()) {
    CLog::Error("每日挑战关卡表为空，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
  auto& ui = LevelUiServices().Get();
  for (const char* name : {"HomeMenuUI", "HomeMenu_StickModelUI"})
    if (ui.IsOpen(name)) ui.Close(name);
}

void EveryChallLevelCrtl::OnEnterModel() { AdServices()->StartGameModelByName(LevelModelName); }

void EveryChallLevelCrtl::ExitModel(bool backHome, bool levelUp) {
  // A call outside the mode must not queue the pop-up below.
  if (!isInModelState) return;
  LevelModeBase::ExitModel(backHome, levelUp);
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kDairlyLevelUI));
}

void EveryChallLevelCrtl::OnInit() {
  CopyDefaultLevelConfigs();
  // Until this is set, Data() works on the in-memory fallback_ record.
  manager = GameFramework::DataManagerPool::Instance().GetModel<EveryChallManager>();
  levelModelType = LevelModelType::EveryChallLevel;
  const auto& s = ModeSupport::Settings();
  LevelModelName = s.EvChallLevelModelName;
  unlockLevel = s.evChallUnlockLv;
  uniqueLevelD = s.uniqueLevelD;
  maskLvShowGap = s.maskLvShowGap;
  rewardStage = s.evChallStage;
  secondTimer = 0;
  // Registration comes before the switch test, so the mode is known even when switched off;
  // everyChallRDsystem then stays null, which TakeStageBox checks.
  LevelControl::I()->RegisterMode(LevelModelType::EveryChallLevel, this);
  if (!SwitchOn()) return;
  everyChallRDsystem = std::make_unique<EveryChallRDsystem>(*this, s.evChallRewards_First, s.evChallRewards_After);
  ParseDiffRules(s.evChalllevelDiffRule);
  // The day's checks wait for the mode's table: a pick needs its levels.
  LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(16), [] {
    // The callback may run after the control has been disposed of, so the instance is looked up
    // again rather than captured.
    if (!HasInstance()) return;
    auto* self = I();
    if (!self->IsAreadyUnlock()) return;
    // The order matters: CheckNewDayLevel stamps today's date, after which CheckUpdateCurLevel
    // would see no change of day and leave the index as it is.
    self->CheckUpdateCurLevel();
    self->CheckNewDayLevel();
  });
}

void EveryChallLevelCrtl::Updata(float, float realElapse) {
  // The day is watched only once its level is won, so an unfinished level isn't moved on while the
  // game runs. Advancing the index makes the two indexes differ, which stops this check until the
  // next win.
  if (!SwitchOn() || !CurLevelIsCom()) return;
  secondTimer += realElapse;
  if (secondTimer < 1.0f) return;
  secondTimer = 0;
  CheckUpdateCurLevel();
}

}  // namespace Tolvane
