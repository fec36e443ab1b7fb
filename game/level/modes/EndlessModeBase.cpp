/*
 * Runs an endless game on two shuffled pools of row ids, normal and special. EnterModel picks the
 * first board as a whole row; later boards arrive tube by tube through GetNextLevelData, which
 * picks a new row when no tube is pending. RevocaData takes tubes back and can undo a pick, so a
 * change to the picking steps usually needs a matching change there. Progress is kept in the
 * fields behind Run(), while the picked row and the mask flag are plain members. BaseUpdata has to
 * be called every frame, because it also steps the end of a run.
 */
#include "game/level/modes/EndlessModeBase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/random/RandomHelper.h"
#include "game/board/core/BoardText.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/ModeSupport.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::RandomHelper;

namespace {
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }
// Erases only the first match and does nothing when the value is absent.
void Remove(std::vector<int>& l, int v) {
  if (auto it = std::find(l.begin(), l.end(), v); it != l.end()) l.erase(it);
}
// Up to six tubes stay in one row; more are split in two with the odd one on top, so 7 gives 4 and
// 3.
std::vector<int> RowsFor(int tubes) {
  if (tubes <= 6) return {tubes};
  return {(tubes + 1) / 2, tubes / 2};
}
}  // namespace

// ---------------------------------------------------------------- set-up

void EndlessModeBase::BaseOnInit() {
  const auto& s = ModeSupport::Settings();
  refreshDoubCupCom = s.endlessStartDoubR;
  doubChance = s.endlessDoubR;
  doubCupLimit = s.endlessDoubLim;
  maskChance = s.endlessMaskR;
  startMaskIndex = s.endlessStartMaskR;
  // The setting is in milliseconds and the frame timer in seconds, so 1500 becomes 1.5.
  showEndTipTime = static_cast<float>(s.showEndTipT) / 1000.0f;
  startFifIndex = s.endlessStartFifR;
  fifChance = s.endlessFifR;
  InitChanceList();
  nextIsMaskModel = false;
  levelModelType = LevelModelType::EndlessTimeLevel;
  isInModelState = false;
  CheckIsUnlock();
}

// The order matters: RollChance sets the weights by position, with slot 0 as the miss and slot 1
// as the hit.
void EndlessModeBase::InitChanceList() {
  chanceList.clear();
  chanceList.emplace_back(0, 0);
  chanceList.emplace_back(1, 0);
}

void EndlessModeBase::InitLevelConfigs() {
  levelConfigs.clear();
  // Thousands of rows: sharing them costs no copy; only the rows this mode shuffles are copied.
  dicLevel.ForEach([this](const LevelConfig& row) { levelConfigs.emplace(row.id, &row); });
}

// Call this before changing a row. It also repoints the map entry, so later lookups by id see the
// changed row; on failure the entry is left alone and null comes back.
LevelConfig* EndlessModeBase::OwnRow(std::map<int, const LevelConfig*>::iterator it) {
  LevelConfig* row = dicLevel.FindMutable(it->first);
  if (row) it->second = row;
  return row;
}

std::vector<const LevelConfig*> EndlessModeBase::LevelConfigList() const {
  std::vector<const LevelConfig*> out;
  for (const auto& [id, row] : levelConfigs) out.push_back(row);
  return out;
}

void EndlessModeBase::ClassifyLevels() {
  // A re-read table holds new rows: the id map and the pools must not keep the old ones.
  InitLevelConfigs();
  // The list comes from the active control, which need not be this object, and is nullopt when no
  // endless type is set.
  ConfigMgr::Instance().ClassifyEndlessLevelConfig(EndlessLevelFactory::Instance().EndlessLevelConfigs());
}

// ---------------------------------------------------------------- rhythms

bool EndlessModeBase::RollChance(int percent) {
  // The two weights add up to 100, so 30 gives 70 for a miss and 30 for a hit. The percentage must
  // lie between 0 and 100, or one weight turns negative.
  if (chanceList.size() != 2) InitChanceList();
  chanceList[1].SetWeight(percent);
  chanceList[0].SetWeight(100 - percent);
  auto drawn = RandomHelper::GetRandomWeight(chanceList, 1);
  return drawn && !drawn->empty() && drawn->front().Value() == 1;
}

// With a start index of 10, board 10 is special without a roll, later boards are special by
// chance, and earlier ones never are, even when the roll hits.
bool EndlessModeBase::IsNextFifLevel() {
  if (CurVirtualLevelIndex() == startFifIndex) return true;
  if (!RollChance(fifChance)) return false;
  return CurVirtualLevelIndex() > startFifIndex;
}

// Same rhythm as the special boards: certain at the start index, by chance after it, never before.
// It reads the virtual index, so it must run after that index has changed.
void EndlessModeBase::RefreshMaskModel() {
  CLog::Log("RefreshMaskModel:" + std::to_string(CurVirtualLevelIndex()));
  if (CurVirtualLevelIndex() == startMaskIndex) {
    nextIsMaskModel = true;
  } else if (RollChance(maskChance)) {
    nextIsMaskModel = CurVirtualLevelIndex() > startMaskIndex;
  } else {
    nextIsMaskModel = false;
  }
}

// Counts one tube more unless this level is already listed as having used its extra tube. With a
// limit of 12, a board of 11 is refused while the level is unlisted (11 + 1 is not below 12) and
// allowed once it is listed.
bool EndlessModeBase::CheckIsNeedRefreshDoub() {
  const int u = ModeSupport::UseAddCupLevelsHas(GetLevelReportIndex()) ? 0 : 1;
  return RollChance(doubChance) && ModeSupport::BoardCupCount() + u < doubCupLimit;
}

// ---------------------------------------------------------------- pools and the pick

void EndlessModeBase::RefillNormalPool() {
  auto& cfg = ConfigMgr::Instance();
  int startId = 0;
  const auto& starts = cfg.initLevelConfigsInEndless;
  if (!starts.empty()) {
    const auto* start = starts[static_cast<size_t>(RandomHelper::Random(0, static_cast<int>(starts.size()) - 1))];
    if (start) startId = start->id;
  }
  // Noted before the loop, since the pool is no longer empty after it.
  const bool appended = CurUseLevels().empty();
  if (appended)
    for (const auto* row : cfg.normalLevelConfigsInEndless)
      if (row) CurUseLevels().push_back(row->id);
  RandomHelper::Shuffle(CurUseLevels());
  // Puts a random start row at the front, where the base pick at index 0 finds it first. The id is
  // removed before it is inserted so that it does not stand in the pool twice. Pending tubes mean
  // a run is already under way, and then no start row is forced.
  if (appended && NextLevelDatas().empty() && startId != 0) {
    Remove(CurUseLevels(), startId);
    CurUseLevels().insert(CurUseLevels().begin(), startId);
  }
}

void EndlessModeBase::RefillFifPool() {
  if (CurUseFifLevels().empty())
    for (const auto* row : ConfigMgr::Instance().fifLevelConfigsInEndless)
      if (row) CurUseFifLevels().push_back(row->id);
  RandomHelper::Shuffle(CurUseFifLevels());
}

void EndlessModeBase::PickNextLevelConfig() {
  if (CurUseLevels().empty()) RefillNormalPool();
  if (CurUseFifLevels().empty()) RefillFifPool();
  // The row in use goes into the history before it is replaced, because RevocaData returns to the
  // last entry there. Zero means no row has been picked yet, and an id already listed is not added
  // again.
  if (CurUseLevelIndex() != 0 && !Has(CurAlreadyUseLevelIndex(), CurUseLevelIndex()))
    CurAlreadyUseLevelIndex().push_back(CurUseLevelIndex());
  int index = GetLevelPickIndex(CurUseLevels());
  // A special row is moved to the front of the normal pool and the index set to 0, so the code
  // below looks it up and removes it like any other pick.
  if (IsNextFifLevel() && !CurUseFifLevels().empty()) {
    const int f = std::clamp(GetLevelPickIndex(CurUseFifLevels()), 0, static_cast<int>(CurUseFifLevels().size()) - 1);
    CurUseLevels().insert(CurUseLevels().begin(), CurUseFifLevels()[static_cast<size_t>(f)]);
    CurUseFifLevels().erase(CurUseFifLevels().begin() + f);
    index = 0;
  }
  auto& pool = CurUseLevels();
  auto it = index >= 0 && index < static_cast<int>(pool.size()) ? levelConfigs.find(pool[static_cast<size_t>(index)])
                                                                  : levelConfigs.end();
  if (it != levelConfigs.end()) {
    levelConfig = OwnRow(it);
    pool.erase(pool.begin() + index);
  } else {
    // Row 1 stands in when the index or the id leads to no row. If that is missing too,
    // levelConfig is null and callers have to check it.
    auto first = levelConfigs.find(1);
    levelConfig = first == levelConfigs.end() ? nullptr : OwnRow(first);
  }
  if (!levelConfig) {
    CLog::Error("无尽模式没有可用的关卡配置");
    return;
  }
  Run().curUseLevelIndex = levelConfig->id;
}

void EndlessModeBase::RefreshNextLevelData() {
  if (!NextLevelDatas().empty()) return;
  // Must come before the pick, which replaces levelConfig: the coins belong to the row whose tubes
  // have just run out. The index is raised before the pick as well, because the special and mask
  // rules read it.
  if (levelConfig) SetCurCulSavePortCoin(CurCulSavePortCoin() + levelConfig->savePortCoin);
  Run().curVirtualLevelIndex += 1;
  PickNextLevelConfig();
  RefreshMaskModel();
  FillNextLevelDatas();
}

void EndlessModeBase::FillNextLevelDatas() {
  if (!levelConfig) return;
  // The row's own strings are shuffled in place: later draws from this row start from this order.
  auto& w = levelConfig->waters;
  const int n = static_cast<int>(w.size());
  for (int i = 0; i < n; ++i) {
    const int a = RandomHelper::Random(0, n - 1);
    if (a != i) std::swap(w[static_cast<size_t>(i)], w[static_cast<size_t>(a)]);
  }
  // Strings of a single character, such as "#", carry no tube for the queue and are left out.
  for (const auto& s : w)
    if (s.size() > 1) NextLevelDatas().push_back(s);
  // Remembers how many tubes the queue began with; RevocaData compares against it to see whether a
  // returned tube was the first one.
  Run().nextLevelCupInitNum = static_cast<int>(NextLevelDatas().size());
}

// ---------------------------------------------------------------- incoming tubes

std::string EndlessModeBase::GetNextLevelData() {
  // Refills the queue when needed. If it is still empty afterwards, no row was found or the row
  // held no usable strings, and the caller gets "#".
  RefreshNextLevelData();
  if (NextLevelDatas().empty()) return "#";
  std::string s = TakeNextTube();
  // One part per unit of water: "3/3/5/1" gives 4.
  curCupWaterNum = static_cast<int>(BoardText::SplitText(s, '/').size());
  return s;
}

// Prefers a tube whose top colour can be poured onto the present board, and otherwise takes the
// queue in order. The queue must not be empty, since its front is read at once.
std::string EndlessModeBase::TakeNextTube() {
  auto& pending = NextLevelDatas();
  const std::string head = pending.front();
  topColourRooms.clear();
  if (auto* board = LevelControl::I()->board) {
    CupDatas datas;
    board->GetCurCupDatas(datas);
    for (int i = 0; i < static_cast<int>(datas.size()); ++i) {
      if (board->CheckCupIsCom(i)) continue;
      const auto& tube = datas[static_cast<size_t>(i)];
      // With an empty tube on the board any colour can be poured, so no search is needed.
      if (tube.empty()) {
        pending.erase(pending.begin());
        return head;
      }
      const int room = board->CupWaterNum(i) - static_cast<int>(tube.size());
      if (room <= 0) continue;
      // Collects the free space above each top colour; the last entry of a tube is its top.
      auto& rooms = topColourRooms[tube.back()];
      if (!Has(rooms, room)) rooms.push_back(room);
    }
  }
  for (size_t k = 0; k < pending.size(); ++k) {
    const auto parts = BoardText::SplitText(pending[k], '/');
    int top = 0;
    if (parts.empty() || !BoardText::TryParseInt(parts.back(), top)) continue;
    auto entry = topColourRooms.find(top);
    if (entry == topColourRooms.end()) continue;
    int run = 0;
    for (auto p = parts.rbegin(); p != parts.rend(); ++p) {
      int c = 0;
      if (!BoardText::TryParseInt(*p, c) || c != top) break;
      ++run;
    }
    const auto& rooms = entry->second;
    // The whole top run has to fit into a single tube. If colour 4 has 2 free places, "1/2/4/4"
    // fits with a run of 2, while "1/4/4/4" does not with a run of 3.
    if (std::any_of(rooms.begin(), rooms.end(), [&](int r) { return r >= run; })) {
      std::string chosen = pending[k];
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(k));
      return chosen;
    }
  }
  // Nothing fits, or there is no board: the head of the queue is delivered.
  pending.erase(pending.begin());
  return head;
}

void EndlessModeBase::RevocaData(const std::string& tube) {
  auto& pending = NextLevelDatas();
  CLog::Log("RevocaData:" + std::to_string(pending.size()) + ":" + std::to_string(NextLevelCupInitNum()));
  // For a level of 8 tubes with 5 pending, 5 + 1 is not 8, so the tube simply goes back to the
  // front. With 7 pending, it was the first one delivered and the whole pick is undone.
  if (static_cast<int>(pending.size()) + 1 != NextLevelCupInitNum()) {
    pending.insert(pending.begin(), tube);
    return;
  }
  // The first tube of a freshly picked level came back: the pick itself is undone.
  Run().curVirtualLevelIndex -= 1;
  RefreshMaskModel();
  if (auto it = levelConfigs.find(CurUseLevelIndex()); it != levelConfigs.end()) {
    // The id returns to the front of the pool it came from; rows with 5 units per tube belong to
    // the special pool.
    auto& pool = it->second->cupWaterNum == 5 ? CurUseFifLevels() : CurUseLevels();
    pool.insert(pool.begin(), CurUseLevelIndex());
    SetCurCulSavePortCoin(std::max(0, CurCulSavePortCoin() - it->second->savePortCoin));
  }
  auto& used = CurAlreadyUseLevelIndex();
  if (used.size() > 1) {
    const int last = used.back();
    Run().curUseLevelIndex = last;
    if (CurVirtualLevelIndex() != 1) {
      if (auto it = levelConfigs.find(last); it != levelConfigs.end()) {
        const auto& w = it->second->waters;
        // The earlier level's starting count is restored so that its own tubes, if they come back
        // next, can be counted up to its first one in the same way.
        Run().nextLevelCupInitNum = static_cast<int>(std::count_if(w.begin(), w.end(), [](auto& s) { return s != "#"; }));
      }
    }
    Remove(used, last);
  } else {
    Run().curUseLevelIndex = 0;
  }
  // The undone row's tubes are dropped, the returned one included; they are dealt again when the
  // row is next picked.
  pending.clear();
}

// ---------------------------------------------------------------- the run

LevelConfig* EndlessModeBase::UpdateModelLevelConfig() {
  // Null leaves the saved row layout untouched, because the check comes before cups is written.
  PickNextLevelConfig();
  RefreshMaskModel();
  if (!levelConfig) return nullptr;
  curCupWaterNum = levelConfig->cupWaterNum;
  cups() = levelConfig->cups;
  return levelConfig;
}

void EndlessModeBase::SaveCurLevelCups() {
  if (!isInModelState || !LevelScreenServices()->HasCupArea()) return;
  const int n = ModeSupport::BoardCupCount();
  auto& c = cups();
  int sum = 0;
  if (c)
    for (int v : *c) sum += v;
  // A layout that still adds up to the tube count is kept. If 4 and 3 are saved and the board now
  // has 8 tubes, it becomes 4 and 4.
  if (!c || sum != n) c = RowsFor(n);
  SaveRecord();
}

// The base ignores the number and only asks for the display to refresh; counting is left to
// overrides.
void EndlessModeBase::AddComCupNum(int) {
  if (isInModelState) GameFramework::MsgDispatcher::SendMessage("RefreshComCupNumShowInEndless");
}

// Pays the coins as well as returning the amount, so calling it just to read the value would pay
// again.
int EndlessModeBase::GetRewardCoinNum(bool) {
  const int amount = CulComCupNum() * rewardCoinAddP;
  LevelControl::I()->AddCoin(amount);
  return amount;
}

int EndlessModeBase::GetRewardCoinRatio(bool) { return coinAddRatio; }

// Pays only the part above the basic reward. With 20 tubes at 2 coins and a ratio of 3, 40 were
// paid before and 80 are added here, 120 in total.
void EndlessModeBase::GetRewardRationCoin(bool) {
  LevelControl::I()->AddCoin(CulComCupNum() * rewardCoinAddP * (coinAddRatio - 1));
}

void EndlessModeBase::CheckIsUnlock() {
  const bool on = ModeSupport::Switches().isOpenEndlessModel();
  CLog::Log(std::string("CheckIsUnlock:") + (on ? "True" : "False"));
  auto* hub = LevelControl::I();
  if (on && !IsAlreadyUnlock() &&
      std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex()) >= ModeSupport::Settings().endlessLevelShowCon + 1) {
    LevelHomeServices()->AddInPopUI(PopUIType::EndlessLevelUnlockUI);
    // The base Unlock is empty. The popup is queued again on every check until an override makes
    // IsAlreadyUnlock return true.
    Unlock();
  }
}

void EndlessModeBase::StartPopGameSettleCor() {
  // A run already settling keeps its settle: a later dead-end check must not cancel it.
  if (!isInModelState) return;
  settle_ = {};
  settle_.active = true;
  // Blocks a second start and stops SaveCurLevelCups from saving while the run settles.
  isInModelState = false;
}

void EndlessModeBase::StepSettleRoutine(float realElapse) {
  if (!settle_.active) return;
  // The end waits while the game runs slowed or paused.
  if (!settle_.adShown) {
    // Checked only before the ad; once it has been requested, half a second of real time runs down
    // whatever the time scale is.
    if (engine::Time::TimeScale() != 1.0f) return;
    AdServices()->ShowInsertAD(false, false);
    settle_.adShown = true;
    settle_.wait = 0.5f;
    return;
  }
  settle_.wait -= realElapse;
  if (settle_.wait > 0) return;
  // Cleared before the call, so EndlessGameOver finds no routine running and a new one started
  // there is not wiped.
  settle_ = {};
  EndlessGameOver();
}

void EndlessModeBase::BaseUpdata(float realElapse, bool withTip) {
  // Stepped before the state check below, because settling has already cleared isInModelState.
  StepSettleRoutine(realElapse);
  if (!withTip || !isInModelState) return;
  if (noWayIsShow) {
    if (IsFirstStart()) {
      tempT1 += realElapse;
      if (tempT1 > showEndTipTime) {
        // Clearing the flag limits the tip to once per run; ResetLevelData sets it again.
        Run().isFirstStart = false;
        LevelScreenServices()->RefreshRestartTipShow(true);
      }
    }
    // At a dead end the tip stays until a tap; without a dead end it is hidden and the timer
    // restarts every frame.
    if (!engine::Input::GetMouseButtonDown(0)) return;
  }
  tempT1 = 0;
  LevelScreenServices()->RefreshRestartTipShow(false);
}

void EndlessModeBase::EnterModel() {
  isRestartModel = false;
  // Set before the base entry so that GetModelLevelConfig already answers with the row of the
  // first board. Without a row the base entry is skipped and the mode is not entered.
  boardRow = UpdateModelLevelConfig();
  if (!boardRow) {
    CLog::Error("无尽模式没有关卡，不进入模式");
    return;
  }
  LevelModeBase::EnterModel();
}

void EndlessModeBase::OnEnterModel() { AdServices()->StartGameModel(2); }

void EndlessModeBase::ExitModel(bool backHome, bool levelUp) {
  // Leaving cancels a pending end, so EndlessGameOver cannot fire after the exit. The run is wiped
  // only on a restart; otherwise its record stays for the next entry.
  settle_ = {};
  if (isRestartModel) ResetLevelData();
  if (auto* board = LevelControl::I()->board) board->ClearInComingCups();
  LevelModeBase::ExitModel(backHome, levelUp);
}

// Wipes one run but leaves the completed-tube totals and the unlock flag alone. The emptied pools
// are filled again by the next pick.
void EndlessModeBase::ResetLevelData() {
  cups().reset();
  Run().curVirtualLevelIndex = 1;
  Run().isFirstStart = true;
  CurUseLevels().clear();
  CurUseFifLevels().clear();
  NextLevelDatas().clear();
  CurAlreadyUseLevelIndex().clear();
  nextIsMaskModel = false;
  Run().curUseLevelIndex = 0;
  Run().nextLevelCupInitNum = 0;
  SetCurCulSavePortCoin(0);
  // The base GetLevelReportIndex also returns -1, so this is the entry CheckIsNeedRefreshDoub
  // looks up.
  ModeSupport::RemoveUseAddCupLevel(-1);
  ModeSupport::SetUndoSteps({});
  CLog::Log("清除步骤：ResetLevelData！！！");
}

}  // namespace Tolvane
