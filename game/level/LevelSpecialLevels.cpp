// The hub's special levels (diamond, gold coin, mystery colours) and the
// first-try passes.
#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelUiServices.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
bool Has(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }
// Accepts a part only when the whole of it is a number: "12" passes, "12a" stops after two
// characters and fails. In that second case out has already been written, so callers must look at
// the result first.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}
}  // namespace

// Decides whether the current normal level carries the diamond. In other modes it returns at once
// and the flag keeps its last value.
void LevelControl::CheckIsDiamondLevel() {
  if (CurLevelModelType() != LevelModelType::NormalModel) return;
  if (!PuzzleServices()->DiamondEntryAlreadyUnlock()) {
    curIsDiamondLevel = false;
    // While the entry is locked the gap is held at its threshold, so the first newest level
    // checked after the unlock can qualify without a wait.
    SetCurDiamondLevelGap(showDiamondGap);
    return;
  }
  const int level = CurLevelIndex();
  if (level == CurMaxLevelIndex()) {
    // Only the newest level can become a diamond level: the gap must be reached and its diamond
    // not yet collected.
    curIsDiamondLevel = CurDiamondLevelGap() >= showDiamondGap && !Has(Data().alGetDiamongLevelIndexs, level);
    if (curIsDiamondLevel) AddToList(Data().haveDiamondLevelIndexs, level);
  } else {
    // An older level is never chosen anew; it counts only if it was listed when it was the newest
    // and its diamond is still waiting.
    curIsDiamondLevel = Has(Data().haveDiamondLevelIndexs, level);
  }
  if (board) board->SetWaitGetCupReward(curIsDiamondLevel);
}

// Moves the gap on by one level. After a diamond level it restarts at 1, not 0, so with one call
// per level the distance equals the threshold: with 3, a diamond on level 10 gives gaps 1, 2 and 3
// on levels 11, 12 and 13, and 13 qualifies.
void LevelControl::AddDiamondLevelGap() {
  if (CurLevelModelType() != LevelModelType::NormalModel || !PuzzleServices()->DiamondEntryAlreadyUnlock()) return;
  if (curIsDiamondLevel) {
    SetCurDiamondLevelGap(0);
    // Clearing the flag keeps a second call from resetting the gap again.
    curIsDiamondLevel = false;
  }
  SetCurDiamondLevelGap(CurDiamondLevelGap() + 1);
}

// Moves the level from the waiting list to the collected one, so that CheckIsDiamondLevel refuses
// it both as the newest level and on a replay.
void LevelControl::RecordAlGetDiamond() {
  AddToList(Data().alGetDiamongLevelIndexs, CurLevelIndex());
  RemoveFromList(Data().haveDiamondLevelIndexs, CurLevelIndex());
  LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "CollectDiamondUI", {});
}

// Follows the same scheme as CheckIsDiamondLevel with its own lists and gap, but the activity
// supplies the threshold and switches the feature on and off.
void LevelControl::CheckIsGoldCoinLevel() {
  if (CurLevelModelType() != LevelModelType::NormalModel) return;
  auto& acts = ActivityServices().Get();
  const bool inAct = acts.DragonIsInAct();
  CLog::Log(std::string("元宝关卡：DragonYearActivityControl.I.IsInAct:") + (inAct ? "True" : "False"));
  const int gap = acts.ShowGoldLevelGap();
  if (!inAct) {
    curIsGoldCoinLevel = false;
    // Outside the activity the gap is kept full, so the first newest level checked once it runs
    // can qualify.
    SetCurGoldCoinLevelGap(gap);
    return;
  }
  const int level = CurLevelIndex();
  if (level == CurMaxLevelIndex()) {
    curIsGoldCoinLevel = CurGoldCoinLevelGap() >= gap && !Has(Data().alGetGoldCoinLevelIndexs, level);
    CLog::Log("元宝关卡：" + std::string(curIsGoldCoinLevel ? "True" : "False") + ":" + std::to_string(gap) + ":" +
              std::to_string(CurGoldCoinLevelGap()));
    if (curIsGoldCoinLevel) AddToList(Data().haveGoldCoinLevelIndexs, level);
  } else {
    curIsGoldCoinLevel = Has(Data().haveGoldCoinLevelIndexs, level);
    CLog::Log("元宝关卡：" + std::string(curIsGoldCoinLevel ? "True" : "False"));
  }
  if (board) board->SetWaitGetCupReward(curIsGoldCoinLevel);
}

// Counts only while the activity runs; after a gold coin level the gap restarts at 1, as in
// AddDiamondLevelGap.
void LevelControl::AddGoldCoinLevelGap() {
  if (!ActivityServices()->DragonIsInAct() || CurLevelModelType() != LevelModelType::NormalModel) return;
  if (curIsGoldCoinLevel) {
    SetCurGoldCoinLevelGap(0);
    curIsGoldCoinLevel = false;
  }
  SetCurGoldCoinLevelGap(CurGoldCoinLevelGap() + 1);
  CLog::Log("元宝关卡：" + std::to_string(CurGoldCoinLevelGap()));
}

void LevelControl::RecordAlGetGoldCoin() {
  AddToList(Data().alGetGoldCoinLevelIndexs, CurLevelIndex());
  RemoveFromList(Data().haveGoldCoinLevelIndexs, CurLevelIndex());
  LevelUiServices()->Open(LevelProcessSwitches()->homeMenuUI_NameSpace(), "CollectGoldCoinUI", {});
}

// Unlocks the mystery colours once and fills the gap, so the first suitable newest level need not
// wait.
void LevelControl::CheckShinmingIsUnlock() {
  if (IsAlreadyShinming() || CurLevelIndex() < shinmingUnlockLevel) return;
  SetIsAlreadyShinming(true);
  SetCurShinmingLevelGap(shinmingGapNeed);
}

// Not a plain query: it draws the hidden colours into curShinmingColorIds, sets the flag and
// records the level, so a second call may pick other colours.
bool LevelControl::IsShinmingLevel(const std::vector<std::string>& waters) {
  if (CurLevelModelType() != LevelModelType::NormalModel) return false;
  curIsShinmingLevel = false;
  curShinmingColorIds.clear();
  if (!IsAlreadyShinming() || !curLevelConfig) return false;
  // A level with cupWaterNum 5 counts as kind 5 whatever its diffType.
  const int kind = curLevelConfig->cupWaterNum == 5 ? 5 : curLevelConfig->diffType;
  const int level = CurLevelIndex();
  if (level == CurMaxLevelIndex()) {
    // The gap and kind are tested on the newest level only; an older one needs just its entry in
    // shinmingLevelIndexs.
    if (CurShinmingLevelGap() < shinmingGapNeed || !Has(shinmingShowL, kind)) return false;
  } else if (!Has(Data().shinmingLevelIndexs, level)) {
    return false;
  }
  std::vector<int> colours;
  for (const auto& tube : waters) {
    if (tube.empty() || tube == "#") continue;
    size_t start = 0;
    // Collects the distinct ids: "3/5/3" adds 3 and 5. A trailing slash leaves an empty part,
    // which ParseInt refuses.
    while (start <= tube.size()) {
      const size_t cut = tube.find('/', start);
      const std::string part = tube.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
      int id = 0;
      if (ParseInt(part, id) && !Has(colours, id)) colours.push_back(id);
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
  }
  // No colour ids (a resumed board of colour_mask parts): not a mystery level.
  if (colours.empty()) return false;
  // The share is rounded down but kept between one and all of the colours: a ratio of 0.5 hides 2
  // of 5, and 1 of 1.
  int count = static_cast<int>(shinmingShowRatio * static_cast<float>(colours.size()));
  if (count == 0) count = 1;
  count = std::min(count, static_cast<int>(colours.size()));
  for (int i = 0; i < count; ++i) {
    const int pick = GameFramework::RandomHelper::Random(0, static_cast<int>(colours.size()) - 1);
    curShinmingColorIds.push_back(colours[static_cast<size_t>(pick)]);
    // Taking the picked colour out keeps it from being drawn twice.
    colours.erase(colours.begin() + pick);
  }
  curIsShinmingLevel = true;
  AddToList(Data().shinmingLevelIndexs, level);
  return true;
}

// Relies on the flag left by IsShinmingLevel, and restarts the gap at 1 after a mystery level.
void LevelControl::AddShinmingLevelGap() {
  if (!IsAlreadyShinming() || CurLevelModelType() != LevelModelType::NormalModel) return;
  if (curIsShinmingLevel) {
    SetCurShinmingLevelGap(0);
    curIsShinmingLevel = false;
  }
  SetCurShinmingLevelGap(CurShinmingLevelGap() + 1);
}

bool LevelControl::shouldShowOnceFlag() const {
  const auto& cfg = ConfigMgr::Instance();
  // Without the settings the threshold is 0, which leaves the decision to IsOncePassLv.
  const int show = cfg.settingConfig ? cfg.settingConfig->oncePassFlagShow : 0;
  return CurMaxLevelIndex() >= show && IsOncePassLv();
}

bool LevelControl::isNeedOnceFlagAnim() const { return Has(Data().oncePassLvs, CurMaxLevelIndex()); }

void LevelControl::AddInOnceComLv(int level) { AddToList(Data().oncePassLvs, level); }

}  // namespace Tolvane
