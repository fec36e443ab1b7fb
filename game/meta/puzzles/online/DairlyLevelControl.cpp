/*
 * Runs the daily level activity on top of the shared limited-time base: it keeps progress in the
 * saved record, draws the list of level ids and queues the gift and activity pop-ups. A reset puts
 * the level and gift positions back to 1 and then draws the ids; GetModelLevelConfig later turns
 * the current position into a level through that list. Positions are 1-based while the id list is
 * 0-based. Most actions do nothing while the process has the mode closed.
 */
#include "game/meta/puzzles/online/DairlyLevelControl.h"

#include "game/screens/level/settle/DailyUnlockRecord.h"

#include "engine/core/Color.h"
#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::RandomHelper;

namespace {
constexpr int kGiftPopUI = 18;    // DairlyGiftGetUI
constexpr int kDairlyPopUI = 19;  // DairlyLevelUI
constexpr const char* kWindow = "DairlyChallLevelUI";
const SettingConfig& S() { return ModeSupport::Settings(); }
}  // namespace

DairlyLevelData& DairlyLevelControl::Data() {
  // Without a loaded record the accessors work on fallback_, so reads give defaults and writes
  // stay in this object.
  return dairlyLevelManager && dairlyLevelManager->data ? *dairlyLevelManager->data : fallback_;
}

bool DairlyLevelControl::IsOpenModel() { return ProcessControl::I()->curProcessData.isOpenDairlyModel; }

void DairlyLevelControl::SetCurLevelIndex(int v) { Data().curLevelIndex = v; }
void DairlyLevelControl::SetIsAlreadyUnlock(bool v) { Data().isAlreadyUnlock = v; }
void DairlyLevelControl::SetCurTimeDown(int v) { Data().curTimeDown = v; }
void DairlyLevelControl::SetIsFirstPre(bool v) { Data().isFirstPre = v; }
void DairlyLevelControl::SetCurDairlyState(DairlyState v) { Data().curDairlyState = static_cast<int>(v); }
int DairlyLevelControl::FirstPreTime() { return S().DailyLevelFirstReTime; }
int DairlyLevelControl::PreTime() { return S().DailyLevelReTime; }
int DairlyLevelControl::RunTime() { return S().DailyLevelTimeCount; }
int DairlyLevelControl::LevelNum() const { return std::max(0, S().DailyLevelNum); }
std::vector<int> DairlyLevelControl::giftLevelIndex() const { return S().DailyLevelGiftLevels; }

void DairlyLevelControl::OnInit() {
  dairlyLevelManager = GameFramework::DataManagerPool::Instance().GetModel<DairlyLevelManager>();
  LevelControl::I()->RegisterMode(LevelModelType::DairlyChallLevel, this);
  // The default copy comes first so that dicLevel has content whether or not the daily table is
  // read afterwards.
  CopyDefaultLevelConfigs();
  // While closed the copy of the main table stands for it.
  if (IsOpenModel()) LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(16), {});
  LevelModelName = S().DailyLevelModelName;
  levelModelType = LevelModelType::DairlyChallLevel;
  isInModelState = false;
  // A player told of the mode while only the preferences kept the mark.
  if (IsOpenModel() && !Data().isAlreadyUnlock && DailyUnlockRecord::IsAlreadyUnlock()) SetIsAlreadyUnlock(true);
  LimTimeALevelCtrlBase<DairlyLevelControl>::OnInit();
}

void DairlyLevelControl::InitStateFsm() {
  if (!IsOpenModel()) return;
  // Queues an outstanding gift box before the state machine starts.
  CheckCurBoxIsGet();
  LimTimeModeBase::InitStateFsm();
}

void DairlyLevelControl::ResetAcitivity() {
  if (!IsOpenModel()) return;
  SetCurLevelIndex(1);
  // Level and gift position are set to the same value because CheckCurBoxIsGet takes any
  // difference between them as a box still to be shown.
  SetCurGiftLevelIndex(1);
  UpdateLevelIDs();
}

void DairlyLevelControl::StartActivity() {
  // Nothing is queued while the player is inside the mode or already has its window open.
  if (!IsOpenModel() || isInModelState || LevelUiServices()->IsOpen(kWindow)) return;
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kDairlyPopUI));
  LevelHomeServices()->CheckShowPopUI();
}

void DairlyLevelControl::ExitModel(bool backHome, bool arg) {
  if (!IsOpenModel() || !isInModelState) return;
  LimTimeALevelCtrlBase<DairlyLevelControl>::ExitModel(backHome, arg);
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kDairlyPopUI));
}

bool DairlyLevelControl::CheckIsMaskLevel() {
  if (!IsOpenModel()) return false;
  const auto& masks = S().DailyLevelMaskLvIndex;
  // The settings list 1-based positions in the run, not level ids, so a redraw leaves the masked
  // positions where they are.
  return std::find(masks.begin(), masks.end(), CurLevelIndex()) != masks.end();
}

void DairlyLevelControl::CheckCurBoxIsGet() {
  if (IsOpenModel() && CurGiftLevelIndex() != CurLevelIndex())
    LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kGiftPopUI));
}

// The two settings lists are matched by index: with gift levels 5 and 10 and pools 7 and 8, level
// 10 gives pool 8. A level that is not listed, or has no pool at its index, gets 1001.
int DairlyLevelControl::GetCurGiftPoolID(int giftLevel) {
  if (!IsOpenModel()) return 1001;
  const auto& levels = S().DailyLevelGiftLevels;
  const auto& pools = S().DairlyGiftPoolStaL;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] == giftLevel) return i < pools.size() ? pools[i] : 1001;
  return 1001;
}

void DairlyLevelControl::UpdateLevelIDs() {
  if (!IsOpenModel()) return;
  CLog::LogByColor(engine::Color::green(), "UpdateLevelIDs");
  // Every redraw raises this count, and RefreshCirMixParam uses it less one: the first draw from 0
  // gives parameter 0, the next gives 1.
  ++Data().curCirTemp;
  // Uses the report index of the current position, so ResetAcitivity has to set the position to 1
  // before it calls this.
  ModeSupport::RemoveUseAddCupLevel(GetLevelReportIndex());
  const int n = LevelNum();
  const int size = static_cast<int>(dicLevel.Count());
  // The group list is used when it has exactly one entry per position; DrawLevelIdsByGroup relies
  // on that when it indexes groups.
  if (DarilyLevelConfig && static_cast<int>(DarilyLevelConfig->size()) == n) {
    DrawLevelIdsByGroup(*DarilyLevelConfig);
    return;
  }
  if (size < n) {
    // Too small a table for distinct ids: draw with repeats rather than leave the list empty.
    CLog::Error("LevelChallConfig holds " + std::to_string(size) + " levels, fewer than DailyLevelNum " +
                std::to_string(n));
    Data().curLevelIds.clear();
    for (int i = 0; i < n; ++i) Data().curLevelIds.push_back(size > 0 ? RandomHelper::Random(1, size) : 1);
    return;
  }
  auto ids = RandomHelper::Randoms(n, 1, size + 1);
  // If no distinct ids come back, each position gets level 1, so the list still has n entries.
  Data().curLevelIds = ids ? *ids : IntList(static_cast<size_t>(n), 1);
}

void DairlyLevelControl::DrawLevelIdsByGroup(const std::vector<int>& groups) {
  const int n = LevelNum();
  const int size = static_cast<int>(dicLevel.Count());
  auto& ids = Data().curLevelIds;
  ids.assign(static_cast<size_t>(n), 0);
  auto stacks = ConfigMgr::Instance().RandomListTemp(dicLevel, n);
  for (int i = 0; i < n; ++i) {
    auto it = stacks.find(groups[static_cast<size_t>(i)]);
    if (it != stacks.end() && !it->second.empty()) {
      ids[static_cast<size_t>(i)] = it->second.top();
      // Popping the id keeps a later position of the same group from taking it again from this
      // stack.
      it->second.pop();
    } else {
      // A group that is missing or used up falls back to a plain random id, which may repeat one
      // already drawn.
      ids[static_cast<size_t>(i)] = size > 0 ? RandomHelper::Random(1, size) : 1;
    }
  }
}

const LevelConfig* DairlyLevelControl::LevelAtPosition() {
  const auto& ids = Data().curLevelIds;
  const int p = CurLevelIndex();
  // A position outside the list counts as a missing id.
  if (p < 1 || p > static_cast<int>(ids.size())) return nullptr;
  return dicLevel.Find(ids[static_cast<size_t>(p - 1)]);
}

const LevelConfig* DairlyLevelControl::GetModelLevelConfig() {
  if (const auto* l = LevelAtPosition()) return l;
  // One redraw is tried when the position has no level, which happens with an empty list or an id
  // the table lacks. It replaces the ids of all positions and raises the circulation count.
  UpdateLevelIDs();
  CLog::LogByColor(engine::Color::green(), "GetModelLevelConfig:UpdateLevelIDs");
  if (const auto* l = LevelAtPosition()) return l;
  auto& ids = Data().curLevelIds;
  const int p = CurLevelIndex();
  // Storing id 1 lets the next call find the level without drawing again, provided the table holds
  // level 1. The result is null if it does not.
  if (p >= 1 && p <= static_cast<int>(ids.size())) ids[static_cast<size_t>(p - 1)] = 1;
  return dicLevel.Find(1);
}

}  // namespace Tolvane
