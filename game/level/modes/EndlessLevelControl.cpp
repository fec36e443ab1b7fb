/*
 * Runs an endless mode whose board, undo steps and tube count are kept in saved data, so that a
 * run can be left and taken up again. UpdateModelLevelConfig hands out the saved board if there is
 * one and a fresh level otherwise, and SaveCurLevelCups writes the current one back.
 * EndlessGameOver marks the run as finished, and the next EnterModel then clears the saved state
 * instead of resuming it. The best count is brought up to date at the settlement and on a restart.
 */
#include "game/level/modes/EndlessLevelControl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too big
// for int gives 0.
int ParseOrZero(const std::string& s) {
  try {
    size_t used = 0;
    const int v = std::stoi(s, &used);
    return used == s.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}
}  // namespace

EndlessLevelData& EndlessLevelControl::Data() {
  return endlessManager && endlessManager->data ? *endlessManager->data : fallback_;
}

void EndlessLevelControl::OnInit() {
  CopyDefaultLevelConfigs();
  // Sorted once for the defaults and again by the callback when the config has been read.
  ClassifyLevels();
  if (ModeSupport::Switches().isOpenEndlessModel()) {
    LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(17), [this] { ClassifyLevels(); });
  }
  launchBestComCupNum = 0;
  endlessManager = GameFramework::DataManagerPool::Instance().GetModel<EndlessLevelManager>();
  BaseOnInit();
  colourUnlockRules = ModeSupport::Settings().endLevelTLevelRule;
  // Needs the rules copied just above.
  ParseColourUnlockRules();
  coinAddRatio = ModeSupport::Settings().endlessLevelLimTCoinRatio;
  rewardCoinAddP = ModeSupport::Settings().endlessLevelLimTCoinP;
  // Type 1 registers EndLessTLevelControl under the same mode type instead.
  if (ModeSupport::Switches().endlessType() == 2) LevelControl::I()->RegisterMode(LevelModelType::EndlessTimeLevel, this);
}

// Turns "30_5" into level 30 and colour 5. A rule with no underscore or with more than one, such
// as "30_5_1", becomes 0 and 0 but keeps its place in the list.
void EndlessLevelControl::ParseColourUnlockRules() {
  colourUnlockList.clear();
  for (const auto& rule : colourUnlockRules) {
    std::pair<int, int> pair{0, 0};
    const auto cut = rule.find('_');
    if (cut != std::string::npos && rule.find('_', cut + 1) == std::string::npos) {
      pair.first = ParseOrZero(rule.substr(0, cut));
      pair.second = ParseOrZero(rule.substr(cut + 1));
    }
    colourUnlockList.push_back(pair);
  }
}

// Looks for a level without a colour that is not due yet. With the rule 30 and 5 at virtual level
// 12, it returns the first pool position after 0 whose waters do not contain "5"; from level 31 on
// the rule is passed over. If no rule finds such a position the answer is 0. Pool ids with no
// config are skipped.
int EndlessLevelControl::GetLevelPickIndex(const std::vector<int>& pool) {
  for (const auto& [level, colour] : colourUnlockList) {
    if (CurVirtualLevelIndex() > level) continue;
    const std::string text = std::to_string(colour);
    for (size_t j = 0; j < pool.size(); ++j) {
      auto it = levelConfigs.find(pool[j]);
      if (it == levelConfigs.end()) continue;
      const auto& w = it->second->waters;
      const bool lacks = std::none_of(w.begin(), w.end(), [&](const std::string& s) { return s.find(text) != s.npos; });
      if (lacks && j != 0) return static_cast<int>(j);
    }
  }
  return 0;
}

void EndlessLevelControl::InitLevelConfigs() { EndlessModeBase::InitLevelConfigs(); }

LevelConfig* EndlessLevelControl::UpdateModelLevelConfig() {
  auto& saved = Data().levelDataStr;
  // No saved board: the base picks a level, and its waters are saved at once so that the next call
  // resumes the same one.
  if (!saved || saved->empty()) {
    resumedRow.reset();
    auto* row = EndlessModeBase::UpdateModelLevelConfig();
    if (row) saved = row->waters;
    return row;
  }
  RefreshMaskModel();
  auto it = levelConfigs.find(CurUseLevelIndex());
  // If the level in use is no longer in the table, level 1 takes its place, though the waters
  // still come from the save.
  if (it == levelConfigs.end()) it = levelConfigs.find(1);
  if (it == levelConfigs.end()) {
    CLog::Error("无尽模式存档的关卡不存在");
    return nullptr;
  }
  levelConfig = OwnRow(it);
  curCupWaterNum = levelConfig->cupWaterNum;
  // The saved board goes on a copy: the table row keeps its own strings for later deliveries.
  resumedRow = *levelConfig;
  resumedRow->waters = *saved;
  if (cups()) resumedRow->cups = *cups();
  // Points into resumedRow, so it holds only until the next delivery or ResetLevelData.
  return &*resumedRow;
}

void EndlessLevelControl::SaveCurLevelCups() {
  CLog::Log("数据存档！！！");
  // Saves only in the mode and with a cup area on screen; otherwise the last saved board stays.
  if (!isInModelState || !LevelScreenServices()->HasCupArea()) return;
  auto strings = ModeSupport::BoardStrings();
  // An empty result does not replace the saved board, since UpdateModelLevelConfig would take it
  // for no save at all.
  if (!strings.empty()) Data().levelDataStr = std::move(strings);
  // Board and undo steps are stored together, because the steps only fit the board they were made
  // on.
  SaveRecoder();
  EndlessModeBase::SaveCurLevelCups();
}

void EndlessLevelControl::SaveRecoder() {
  if (!isInModelState) return;
  StepRecoder() = ModeSupport::UndoSteps();
}

// The counterpart of SaveRecoder: it puts the stored steps back into the undo booster.
void EndlessLevelControl::ReadSaveRecode() {
  CLog::Log("清除步骤：ReadSaveRecode！！！");
  ModeSupport::SetUndoSteps(StepRecoder());
}

void EndlessLevelControl::ResetLevelData() {
  EndlessModeBase::ResetLevelData();
  SetCulComCupNum(0);
  StepRecoder().clear();
  SetCurRestartTimes(ModeSupport::Settings().restartInitTimes);
  // Without a saved board the next UpdateModelLevelConfig delivers a fresh level.
  Data().levelDataStr.reset();
  resumedRow.reset();
}

void EndlessLevelControl::EnterModel() {
  tempT1 = 0;
  // Set by EndlessGameOver. The best is settled first, then the old run's count, steps and board
  // are cleared; without the flag the saved run goes on.
  if (isRestartModel) {
    SetMaxComCupNum(std::max(MaxComCupNum(), launchBestComCupNum));
    launchBestComCupNum = MaxComCupNum();
    ResetLevelData();
  }
  isRestartModel = false;
  // Comes after the reset, so a restart loads an empty undo list and a resumed run gets its own
  // steps.
  ReadSaveRecode();
  EndlessModeBase::EnterModel();
}

void EndlessLevelControl::ExitModel(bool backHome, bool levelUp) {
  if (isRestartModel) {
    nextIsMaxSign = 0;
    SetMaxComCupNum(std::max(MaxComCupNum(), CulComCupNum()));
  }
  EndlessModeBase::ExitModel(backHome, levelUp);
}

void EndlessLevelControl::AddComCupNum(int n) {
  // Tested before the new tubes are added: with a best of 20 and a count of 20, the next tube
  // sends BreakRecord, and -1 stops a repeat. A best of 0 sends nothing.
  if (MaxComCupNum() > 0 && n > 0 && CulComCupNum() == MaxComCupNum() && nextIsMaxSign != -1) {
    nextIsMaxSign = -1;
    GameFramework::MsgDispatcher::SendMessage("BreakRecord");
  }
  launchBestComCupNum = std::max(launchBestComCupNum, CulComCupNum());
  SetCulComCupNum(CulComCupNum() + n);
  EndlessModeBase::AddComCupNum(n);
  AdServices()->ShowQyxEndlessInsertInsertAD();
}

bool EndlessLevelControl::CheckIsNeedRefreshDoub() {
  // The tube after the finished ones is counted too, so a threshold of 10 is met at 9.
  return EndlessModeBase::CheckIsNeedRefreshDoub() && CulComCupNum() + 1 >= refreshDoubCupCom;
}

void EndlessLevelControl::StartPopGameSettleCor() {
  nextIsMaxSign = 0;
  // The best is raised before the base starts the settlement, so whatever reads it there gets the
  // new value.
  SetMaxComCupNum(std::max({MaxComCupNum(), CulComCupNum(), launchBestComCupNum}));
  EndlessModeBase::StartPopGameSettleCor();
}

void EndlessLevelControl::EndlessGameOver() {
  // Makes the next EnterModel start from zero, and lets ExitModel take this run's count into the
  // best.
  isRestartModel = true;
  LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "EndLessEndUI", {});
}

}  // namespace Tolvane
